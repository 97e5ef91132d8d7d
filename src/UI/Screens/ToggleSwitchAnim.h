// Makes a toggle look like a switch: its knob slides across, on real time, and its background changes.
#pragma once

#include "Engine/Canvas/Controls.h"
#include "Engine/Core/Ease.h"

namespace Zarnel2::UI {

class ToggleSwitchAnim : public Component {
public:
    /// When unset, the one on the same node.
    Ref<Toggle> toggle;
    /// Without one, only the background follows the toggle, as an icon beside the switch may.
    Ref<Node> knob;
    Ref<Image> backgroundImage;
    float knobXOff = -50;
    float knobXOn = 50;
    const Sprite* backgroundSpriteOff = nullptr;
    const Sprite* backgroundSpriteOn = nullptr;
    float duration = 0.2f;
    Easing curve = Ease::SmoothStep;

private:
    void OnEnable() override;

    Routine CoSlide(bool isOn, float seconds);

    RoutineHandle _slideCo;
};

}  // namespace Zarnel2::UI
