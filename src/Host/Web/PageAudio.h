// Sound through the page's Web Audio. A clip's length is known from the start; its file may come later.
#pragma once

#include <map>

#include "Engine/Audio/AudioDevice.h"
#include "Host/Web/Js.h"

namespace Zarnel2::Web {

class PageAudio : public AudioDevice {
public:
    explicit PageAudio(Js speaker) : _speaker(std::move(speaker)) {}

    const AudioClip& Load(std::string_view name) override;
    double Now() override { return _speaker.call<double>("now"); }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override { _speaker.call<void>("stop", static_cast<double>(voice)); }
    void SetVolume(VoiceId voice, float volume) override {
        _speaker.call<void>("setVolume", static_cast<double>(voice), volume);
    }
    void SetMasterVolume(float volume) override { _speaker.call<void>("setMasterVolume", volume); }

private:
    Js _speaker;
    std::map<std::string, AudioClip, std::less<>> _clips;
};

}  // namespace Zarnel2::Web
