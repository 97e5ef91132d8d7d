// Swells its node for a moment whenever a finger goes down on it.
#pragma once

#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::UI {

class UITapFeedback : public Component, public PointerDownHandler {
public:
    float scaleMultiplier = 1.1f;
    float duration = 0.1f;

    void Play();
    void OnPointerDown(const PointerEvent&) override { Play(); }

private:
    RoutineHandle _pulse;
};

}  // namespace Zarnel2::UI
