// Squashes a button for a moment when it is pressed.
#pragma once

#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::UI {

class ButtonScaleFeedback : public Component, public PointerDownHandler {
public:
    /// Its own node when unset.
    Ref<Node> target;
    float pressScale = 0.92f;
    float duration = 0.18f;

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;

    RoutineHandle _press;
};

}  // namespace Zarnel2::UI
