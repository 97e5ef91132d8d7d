// The game's way to its clips, the audio clock and the listener's volume.
#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

class Audio : public Ambient<Audio> {
public:
    explicit Audio(AudioDevice& device) : _device(device) {}

    static const AudioClip& Clip(std::string_view name) { return Device().Load(name); }
    /// Seconds on the audio clock, which heeds neither frames nor the time scale.
    static double Now() { return Device().Now(); }

    static float ListenerVolume() { return Current()._listenerVolume; }
    static void SetListenerVolume(float volume) {
        Current()._listenerVolume = volume;
        Device().SetMasterVolume(volume);
    }

    static AudioDevice& Device() { return Current()._device; }

private:
    AudioDevice& _device;
    float _listenerVolume = 1;
};

}  // namespace Zarnel2::inline Engine
