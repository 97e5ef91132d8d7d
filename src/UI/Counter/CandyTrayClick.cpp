/*
 * Answers a tap with a pop of the tray and passes the reward to the queue, which gives the candy
 * to an eligible customer.
 */
#include "UI/Counter/CandyTrayClick.h"

#include "Engine/Scene/Motion.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Tutorial/TutorialController.h"

namespace Zarnel2::UI {

void CandyTrayClick::OnCreate() {
    Scene::FindIfUnset(flow);
    Scene::FindIfUnset(queue);
    if (!candyButtonVisual) candyButtonVisual = GetNode();
}

void CandyTrayClick::GiveCandy() {
    if (!flow) return;
    StartRoutine(Pulse(candyButtonVisual, Clock::Real, {popPressScale, popDuration}));
    // Holds its own copies of the flow and the hearts, so it does not depend on the tray when it
    // is called.
    const auto reward = [rewarded = flow, hearts = heartsToAdd] {
        if (rewarded) rewarded->GiveCandy(hearts);
    };
    if (!queue) return reward();
    if (queue->GiveCandyToAnyEligible(reward) && flow->CurrentLevel() == Runtime::TutorialStep::Candy) {
        Runtime::TutorialController::ClosePopupIfOpen();
    }
}

}  // namespace Zarnel2::UI
