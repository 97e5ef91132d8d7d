// The order flow's ties to the rest of the game: what the scene sets on it, and the events that it raises.
#pragma once

#include <memory>

#include "Domain/OrderBubbleData.h"
#include "Engine/Audio/AudioSource.h"
#include "Runtime/Config/OrderGenerationConfigSO.h"
#include "Runtime/Config/VendingEscalationConfigSO.h"
#include "Runtime/Config/ZarnConfigSO.h"
#include "Runtime/Flow/CompletionAnimController.h"
#include "Runtime/Flow/Customers.h"

namespace Zarnel2::Runtime {

struct OrderFlowPorts {
    // Required.
    std::shared_ptr<const ZarnConfigSO> config;
    std::shared_ptr<const OrderGenerationConfigSO> orderGenConfig;

    // Optional. Without an animation or customers, what they would have played is skipped.
    std::shared_ptr<const VendingEscalationConfigSO> vendingEscalation;
    Ref<CompletionAnimController> completionAnim;
    Ref<QueueCustomers> queueCustomers;      // when unset, the first in the scene
    Ref<VendingCustomers> vendingCustomers;  // likewise
    Ref<AudioSource> ingredientPlaceSfx;
    const AudioClip* ingredientPlaceDingClip = nullptr;  // when unset, the source's own

    /// After every change, and once in every frame.
    Event<> OnChanged;
    Event<const Domain::OrderBubbleData&> OnNewOrderStarted;
    /// Just before `OnNewOrderStarted`.
    Event<> OnOrderStartedFromVending;
    /// Before the serve animation.
    Event<> OnOrderCommittedPerfect;
    Event<const Domain::EvalResult&> OnIrreversibleWrong;
    /// After the heart, and directly before `OnOrderEnded`.
    Event<> OnOrderServedPerfect;
    /// Served or failed. The flow stays busy until the order is cleared or another starts.
    Event<> OnOrderEnded;
    Event<int> OnComboChanged;
    /// The streak has reached a multiple of 5.
    Event<int> OnComboMilestone;
    /// With the completed level, once the next has begun.
    Event<int> OnLevelCompleted;
    /// By a restart, a replay or an erase of progress.
    Event<> OnRestarted;
    /// Last of all, whenever the level is completed, restarted or jumped to: the customers are regenerated on it.
    Event<> OnDebugLevelChanged;
    /// With the customer's tutorial step.
    Event<int> OnTutorialCustomerLeftWithoutServe;
};

}  // namespace Zarnel2::Runtime
