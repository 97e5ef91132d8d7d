// One playing of a clip in the mixer. Its loudness never jumps while it sounds, because a jump is heard as a click.
#pragma once

#include <optional>

#include "Engine/Audio/OggStream.h"

namespace Zarnel2::inline Engine {

class Voice {
public:
    /// `file` holds the clip, and must outlive the voice.
    Voice(const VoiceStart& start, std::string_view file);

    void SetVolume(float volume) { _volume = volume; }
    void Stop() { _stopping = true; }
    bool HasEnded() const { return _ranOut || (_stopping && _gain.value_or(0) == 0); }

    /// `now` is the place of the first of these samples on the audio clock.
    void AddTo(std::span<StereoSample> mix, std::int64_t now, float masterVolume);

private:
    std::size_t Read(std::span<StereoSample> into);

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
