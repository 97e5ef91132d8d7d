#include "UI/Effects/ButtonScaleFeedback.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {

void ButtonScaleFeedback::OnCreate() {
    if (!target) target = GetNode();
}

void ButtonScaleFeedback::OnPointerDown(const PointerEvent&) {
    // Easing out to the deepest point and in from it traces one parabola.
    RestartRoutine(_press, Pulse(target, Clock::Real, {pressScale, duration, Ease::Out, Ease::In}));
}

}  // namespace Zarnel2::UI
