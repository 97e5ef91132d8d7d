/*
 * A click reaches Button and Toggle only while their node counts as interactable in its hierarchy,
 * but the setters work for code at any time.
 */
#include "Engine/Canvas/Controls.h"

namespace Zarnel2::inline Engine {

void Button::SetInteractable(bool interactable) {
    GetNode().interactable = interactable;
    GetNode().alpha = interactable ? 1 : disabledAlpha;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (GetNode().IsInteractableInHierarchy()) OnClick.Raise();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) != on) OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (GetNode().IsInteractableInHierarchy()) SetOn(!_on);
}

// A maximum of 0 or less empties the bar without dividing; a value of 3 out of 12 puts the fill's
// right anchor at 0.25.
void Slider::Set(float value, float maxValue) {
    _value = std::clamp(value, 0.0f, std::max(maxValue, 0.0f));
    if (!fill) return;
    fill->anchorMin.x = 0;
    fill->anchorMax.x = maxValue > 0 ? _value / maxValue : 0;
}

}  // namespace Zarnel2::inline Engine
