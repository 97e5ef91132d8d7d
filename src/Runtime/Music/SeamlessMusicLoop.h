// Loops a clip on two sources in turn. Each section is scheduled on the audio clock well before it is due, so the join
// does not depend on the frame rate.
#pragma once

#include "Engine/Audio/AudioSource.h"

namespace Zarnel2::Runtime {

struct MusicChain {
    double nextTime = 0;  // at which the next section starts, on the audio clock; 0 is no chain
    int flip = 0;         // sections scheduled so far: the primary source takes the even ones
};

class SeamlessMusicLoop {
public:
    static constexpr double ScheduleLookaheadSeconds = 10;
    static constexpr double InitialScheduleLeadSeconds = 0.18;

    static void ResetChain(MusicChain& chain) { chain = {}; }
    static void StopSecondaryAndClear(AudioSource* secondary, MusicChain& chain);
    /// The length of a section. A trim that would leave next to nothing is ignored.
    static double GetLoopDurationSeconds(const AudioClip* clip, double trimEndSeconds);

    /// Starts the chain or keeps it scheduled; call it every frame, with the audio clock as the frame has read it.
    static void MaintainChain(const AudioClip& clip, AudioSource& primary, AudioSource& secondary, MusicChain& chain,
                              float volume, double trimEndSeconds, double now);
    /// Starts a new chain from the place at which the sources were paused.
    static void ResumeChain(AudioSource& primary, AudioSource& secondary, MusicChain& chain, double trimEndSeconds);
};

}  // namespace Zarnel2::Runtime
