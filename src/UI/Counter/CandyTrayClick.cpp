#include "UI/Counter/CandyTrayClick.h"

#include "Engine/Scene/Motion.h"
#include "Engine/Scene/Scene.h"

namespace Zarnel2::UI {

void CandyTrayClick::OnCreate() {
    if (!flow) flow = Scene::Find<Runtime::OrderFlowController>();
    if (!candyButtonVisual) candyButtonVisual = GetNode();
}

void CandyTrayClick::GiveCandy() {
    if (!flow) return;
    StartRoutine(Pulse(candyButtonVisual, Clock::Real, {popPressScale, popDuration}));
    flow->GiveCandy(heartsToAdd);
}

}  // namespace Zarnel2::UI
