/*
 * Loops a clip without a gap by scheduling its sections ahead on the audio clock, on two sources
 * in turn. The chain holds the start of the next section and a count whose parity picks the
 * source. Holding a tune breaks that timetable, so resuming reckons a new one from the place
 * reached.
 */
#include "Runtime/Music/SeamlessMusicLoop.h"

namespace Zarnel2::Runtime {
namespace {

constexpr double ShortestSection = 0.01;
constexpr double LongestLag = 0.35;
/// Just enough for the start to be exact, which the next join is reckoned from.
constexpr double ResumeLead = 0.05;

/// How far the section that began last has come.
double PlaceInSection(const AudioSource& primary, const AudioSource& secondary) {
    const double first = primary.Position().value_or(-1), second = secondary.Position().value_or(-1);
    // Where a trimmed end overlaps the next start, places of 29.7 and 0.2 give 0.2, the newer
    // section.
    if (first >= 0 && second >= 0) return std::min(first, second);
    return std::max({first, second, 0.0});
}

}  // namespace

void SeamlessMusicLoop::StopSecondaryAndClear(AudioSource* secondary, MusicChain& chain) {
    if (secondary) secondary->Stop();
    ResetChain(chain);
}

double SeamlessMusicLoop::GetLoopDurationSeconds(const AudioClip* clip, double trimEndSeconds) {
    if (!clip) return 0;
    const double trimmed = clip->Length() - std::max(0.0, trimEndSeconds);
    // A clip of 30 seconds trimmed by 0.5 gives 29.5; trimmed by 40 it falls back to 30. The
    // result is at least 0.01, so each scheduled section moves the chain forward.
    return trimmed < ShortestSection ? std::max(ShortestSection, clip->Length()) : trimmed;
}

void SeamlessMusicLoop::MaintainChain(const AudioClip& clip, AudioSource& primary, AudioSource& secondary,
                                      MusicChain& chain, float volume, double trimEndSeconds, double now) {
    const bool startOver = chain.nextTime == 0 || chain.nextTime < now - LongestLag;
    if (startOver) chain = {.nextTime = now + InitialScheduleLeadSeconds};
    for (AudioSource* source : {&primary, &secondary}) {
        if (startOver) source->Stop();
        source->loop = false;
        source->clip = &clip;
        source->SetVolume(volume);
    }
    while (chain.nextTime < now + ScheduleLookaheadSeconds) {
        AudioSource& source = chain.flip % 2 == 0 ? primary : secondary;
        if (source.IsPlayingAt(now)) break;  // a clip shorter than the lookahead would replace its own earlier section
        source.PlayScheduled(chain.nextTime);
        chain = {chain.nextTime + GetLoopDurationSeconds(&clip, trimEndSeconds), chain.flip + 1};
    }
}

void SeamlessMusicLoop::ResumeChain(AudioSource& primary, AudioSource& secondary, MusicChain& chain,
                                    double trimEndSeconds) {
    // Read before the sources are stopped and rescheduled, while they still hold their places.
    const double place = PlaceInSection(primary, secondary);
    const double start = Audio::Now() + ResumeLead;
    secondary.Stop();
    primary.PlayScheduled(start, place);
    // Start less place is when the section would have begun unbroken: 100 - 12 + 29.5 puts the
    // next join at 117.5. A flip of 1 gives that section to the secondary.
    chain = {.nextTime = start - place + GetLoopDurationSeconds(primary.clip, trimEndSeconds), .flip = 1};
}

}  // namespace Zarnel2::Runtime
