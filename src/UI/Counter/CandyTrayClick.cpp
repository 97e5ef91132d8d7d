#include "UI/Counter/CandyTrayClick.h"

#include "Engine/Scene/Motion.h"
#include "Engine/Scene/Scene.h"

namespace Zarnel2::UI {

void CandyTrayClick::OnCreate() {
    if (!flow) flow = Scene::Find<Runtime::OrderFlowController>();
    if (!queue) queue = Scene::Find<Runtime::QueueCustomersController>();
    if (!candyButtonVisual) candyButtonVisual = GetNode();
}

void CandyTrayClick::GiveCandy() {
    if (!flow) return;
    StartRoutine(Pulse(candyButtonVisual, Clock::Real, {popPressScale, popDuration}));
    const auto reward = [rewarded = flow, hearts = heartsToAdd] {
        if (rewarded) rewarded->GiveCandy(hearts);
    };
    if (!queue) return reward();
    queue->GiveCandyToAnyEligible(reward);
}

}  // namespace Zarnel2::UI
