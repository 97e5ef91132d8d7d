// What the host provides for sound: voices that start at an exact time on its own clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarnel2::inline Engine {

struct AudioClip {
    std::string name;
    std::int64_t samples = 0;  // of one channel
    int frequency = 0;

    /// In seconds.
    double Length() const { return frequency > 0 ? static_cast<double>(samples) / frequency : 0; }
};

using VoiceId = std::uint64_t;

struct VoiceStart {
    const AudioClip* clip = nullptr;
    double time = 0;    // on the audio clock; a time that has passed means at once
    double offset = 0;  // seconds into the clip
    float volume = 1;
    bool loop = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// "menu_tune" is assets/audio/menu_tune.ogg. The clip lasts as long as the device. Throws an AssetError.
    virtual const AudioClip& Load(std::string_view name) = 0;

    /// The audio clock, in seconds. It runs even when nothing can be heard.
    virtual double Now() = 0;

    virtual VoiceId Start(const VoiceStart& start) = 0;
    // A voice that has ended is passed over. A stop or a change of volume is smoothed, so that it does not click.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace Zarnel2::inline Engine
