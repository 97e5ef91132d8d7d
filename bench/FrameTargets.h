// The targets that frames are held to. Each enters its figures on the scorecard, and says which frames it left out.
#pragma once

#include "Frame.h"
#include "Scorecard.h"

namespace Zarnel2::Bench {

void JudgeUpdates(Scorecard& card, const Frames& frames);
void JudgeDrawCalls(Scorecard& card, const Frames& frames);
void JudgeAllocations(Scorecard& card, std::string_view when, const Frames& frames);
/// Of every frame, cuts included.
void JudgeRasterising(Scorecard& card, std::string_view when, const Frames& frames);
/// Of play on a disk whose every sync takes 200 ms, beside the same play on the disk as it is.
void JudgeSlowestOnASlowDisk(Scorecard& card, const Frames& slowed, const Frames& normal);
/// For frames that are not of play, and so have no target.
void NoteCut(Scorecard& card, std::string_view what, const Frame& frame);

}  // namespace Zarnel2::Bench
