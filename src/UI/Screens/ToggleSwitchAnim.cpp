/*
 * Swaps the background and slides the knob whenever the toggle changes, and on enable shows the
 * current state with a slide of zero seconds.
 */
#include "UI/Screens/ToggleSwitchAnim.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {

void ToggleSwitchAnim::OnEnable() {
    if (!toggle) toggle = GetNode().Get<Toggle>();
    if (!toggle) return;
    WhileEnabled(toggle->OnValueChanged, [this](bool isOn) { RestartRoutine(_slideCo, CoSlide(isOn, duration)); });
    RestartRoutine(_slideCo, CoSlide(toggle->IsOn(), 0));
}

Routine ToggleSwitchAnim::CoSlide(bool isOn, float seconds) {
    if (backgroundImage && backgroundSpriteOff && backgroundSpriteOn) {
        backgroundImage->sprite = isOn ? backgroundSpriteOn : backgroundSpriteOff;
    }
    if (!knob) co_return;
    // The slide starts from the opposite end: with the defaults, switching on runs from -50 to 50.
    knob->position.x = isOn ? knobXOff : knobXOn;
    const Vec2 goal{isOn ? knobXOn : knobXOff, knob->position.y};
    co_await MoveTo(knob, goal, Clock::Real, seconds, curve);
}

}  // namespace Zarnel2::UI
