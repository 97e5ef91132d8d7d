/*
 * Compares the cup with the last one seen on each change of the flow, and bounces when they
 * differ.
 */
#include "UI/Counter/CupBounceFeedback.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {

void CupBounceFeedback::OnEnable() {
    if (flow) WhileEnabled(flow->OnChanged, [this] { OnFlowChanged(); });
}

void CupBounceFeedback::OnStart() {
    // Taken at the start so that a cup already filled does not count as a change.
    if (flow) _prevSnapshot = flow->Cup();
}

void CupBounceFeedback::OnFlowChanged() {
    if (flow->Cup() == _prevSnapshot) return;
    _prevSnapshot = flow->Cup();
    Play();
}

void CupBounceFeedback::Play() {
    // The scale is read before the old bounce is stopped, so the new one can begin there.
    if (cupTransform) RestartRoutine(_bounce, BounceRoutine(cupTransform->scale));
}

Routine CupBounceFeedback::BounceRoutine(float fromScale) const {
    const AtRest rest(*cupTransform, cupTransform->scale);
    cupTransform->scale = fromScale;
    // With the defaults, a rest scale of 1 goes to 1.05 in 0.06 s, to 0.98 in 0.07 s and back in
    // 0.07 s.
    co_await ScaleTo(cupTransform, *rest * scaleUp, Clock::Real, totalDuration * 0.3f, Ease::SmoothStep);
    co_await ScaleTo(cupTransform, *rest * scaleDown, Clock::Real, totalDuration * 0.35f, Ease::SmoothStep);
    co_await ScaleTo(cupTransform, *rest, Clock::Real, totalDuration * 0.35f, Ease::SmoothStep);
}

}  // namespace Zarnel2::UI
