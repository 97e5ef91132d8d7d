// The simple controls. Each needs a hit target on its node or below it.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::inline Engine {

class Button : public Component, public ClickHandler {
public:
    Event<> OnClick;
    /// The button's background.
    Ref<Image> targetGraphic;
    /// The alpha of the button's node while it is not interactable.
    float disabledAlpha = 0.5f;

    void SetInteractable(bool interactable);

    void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Component, public ClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { _on = on; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _on = false;
};

/// Shows a value by stretching `fill` across its parent from the left.
class Slider : public Component {
public:
    Ref<Node> fill;

    float Value() const { return _value; }
    void Set(float value, float maxValue);

private:
    float _value = 0;
};

}  // namespace Zarnel2::inline Engine
