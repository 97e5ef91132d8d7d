// Loops a series of sprites on an image, on game time.
#pragma once

#include "Engine/Canvas/Image.h"

namespace Zarnel2::UI {

class SteamSheetAnim : public Component {
public:
    /// The image on its own node when unset.
    Ref<Image> targetImage;
    std::vector<const Sprite*> frames;
    float fps = 16;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool HasFrames() const { return targetImage && !frames.empty(); }

    std::size_t _index = 0;
    float _accum = 0;
};

}  // namespace Zarnel2::UI
