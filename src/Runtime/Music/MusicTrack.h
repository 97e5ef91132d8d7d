// One tune that fades in and out, and that can be held and taken up again where it stopped.
#pragma once

#include "Engine/Scene/Node.h"
#include "Runtime/Music/SeamlessMusicLoop.h"

namespace Zarnel2::Runtime {

class MusicTrack {
public:
    struct Setup {
        Ref<AudioSource> source;
        const AudioClip* clip;
        bool seamless;  // otherwise the one source loops by itself
        float endTrimSeconds;

        bool IsComplete() const { return source && clip; }
    };

    enum class Goal { Playing, Paused, Stopped };

    /// A seamless loop's second source goes on a child of the owner's node, under this name.
    MusicTrack(const Component& owner, const char* secondSourceName)
        : _owner(owner), _secondSourceName(secondSourceName) {}

    /// Moves the volume by at most `step`. A pause takes effect at once, and a stop when the volume has run out.
    void Step(const Setup& setup, Goal goal, float step);
    /// From the beginning and in silence, for `Step` to fade in.
    void Start(const Setup& setup);
    bool IsPlaying(const Setup& setup) const;

private:
    bool IsPlayingAt(const Setup& setup, double now) const;
    void FadeIn(const Setup& setup, float step);
    void FadeOut(const Setup& setup, bool keepPlace, float step);
    /// `now` is the audio clock.
    void Sustain(const Setup& setup, float volume, double now);
    void Pause(const Setup& setup);
    void Resume(const Setup& setup);
    void Stop(const Setup& setup);
    void SetVolume(const Setup& setup, float volume) const;
    AudioSource& SecondSource();

    const Component& _owner;
    const char* _secondSourceName;
    Ref<AudioSource> _second;
    MusicChain _chain;
    bool _pausedForResume = false;
};

}  // namespace Zarnel2::Runtime
