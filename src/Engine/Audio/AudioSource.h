// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is disabled.
#pragma once

#include <optional>

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Component.h"

namespace Zarnel2::inline Engine {

class AudioSource : public Component {
public:
    // Both are read when playing starts or resumes.
    const AudioClip* clip = nullptr;
    bool loop = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the beginning, in place of whatever this source was playing.
    void Play() { PlayScheduled(Audio::Now()); }
    /// The same, at an exact time on the audio clock.
    void PlayScheduled(double time, double offset = 0);
    /// Plays to its end, whatever happens to the source.
    void PlayOneShot(const AudioClip& oneShot) const;
    void Pause();
    void Resume();
    void Stop();

    /// Also while it waits for its scheduled start; not while it is paused.
    bool IsPlaying() const;
    /// The same by a reading of the audio clock that the caller has taken already: each reading may cost a call into
    /// the host, which one who asks about several sources in a frame need not make again.
    bool IsPlayingAt(double now) const;
    /// Seconds into the clip: negative before a scheduled start, and absent when it is neither playing nor paused.
    std::optional<double> Position() const;

private:
    void OnDisable() override { Stop(); }
    std::optional<double> PositionAt(double now) const;

    struct Playback {
        VoiceId voice;
        double beginning;  // the time on the audio clock at which the clip's first sample falls
        double length;
        bool loops;
    };

    float _volume = 1;
    std::optional<Playback> _playback;
    std::optional<double> _pausedAt;
};

}  // namespace Zarnel2::inline Engine
