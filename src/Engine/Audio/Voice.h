// One playing of a clip in the mixer. Its loudness never jumps while it sounds, because a jump is heard as a click.
#pragma once

#include <optional>

#include "Engine/Audio/OggStream.h"

namespace Zarnel2::inline Engine {

class Voice {
public:
    /// `stream` stands at the beginning of the clip.
    Voice(const VoiceStart& start, OggStream stream);

    void SetVolume(float volume) { _volume = volume; }
    void Stop() { _stopping = true; }
    bool HasEnded() const { return _ranOut || (_stopping && _gain.value_or(0) == 0); }
    bool Plays(const AudioClip& clip) const { return _clip == &clip; }
    OggStream TakeStream() && { return std::move(_stream); }

    /// `now` is the place of the first of these samples on the audio clock.
    void AddTo(std::span<StereoSample> mix, std::int64_t now, float masterVolume);

private:
    std::size_t Read(std::span<StereoSample> into);

    const AudioClip* _clip;
    OggStream _stream;
    std::int64_t _startsAt;
    float _volume;
    float _gainStep;
    std::optional<float> _gain;  // absent until the voice sounds
    bool _loops;
    bool _entersMidway;
    bool _stopping = false;
    bool _ranOut = false;
};

}  // namespace Zarnel2::inline Engine
