// Makes images throb red for up to a second, on game time, to show that they are at fault.
#pragma once

#include "Engine/Canvas/Image.h"

namespace Zarnel2::UI {

class UIFlashPulse : public Component {
public:
    Color flashColor{1, 0.25f, 0.25f, 1};
    float minSeconds = 0.5f;
    float maxSeconds = 1;
    float scaleMultiplier = 1.15f;

    /// Each call runs on its own, for a length of its own.
    void Flash(Ref<Image> image);

private:
    Routine FlashRoutine(Ref<Image> image, float seconds) const;
};

}  // namespace Zarnel2::UI
