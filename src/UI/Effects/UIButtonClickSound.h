// The click that all the screens' buttons share. A new click cuts the last one short.
#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Node.h"

namespace Zarnel2::UI {

class UIButtonClickSound : public Component {
public:
    bool playButtonSounds = false;
    /// When unset, the one on the same node.
    Ref<AudioSource> soundSource;

    void Play() const {
        if (playButtonSounds && soundSource) soundSource->Play();
    }

private:
    void OnCreate() override {
        if (!soundSource) soundSource = GetNode().Get<AudioSource>();
    }
};

}  // namespace Zarnel2::UI
