// The candy tray. A tap hands a candy to a customer who has come for one.
#pragma once

#include "Engine/Canvas/Pointer.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {

class CandyTrayClick : public Component, public ClickHandler {
public:
    // When unset, the first in the scene. Without a queue, a tap earns its hearts at once.
    Ref<Runtime::OrderFlowController> flow;
    Ref<Runtime::QueueCustomersController> queue;

    int heartsToAdd = 1;
    /// What pops; its own node when unset.
    Ref<Node> candyButtonVisual;
    float popPressScale = 0.92f;
    float popDuration = 0.12f;

    void GiveCandy();
    void OnPointerClick(const PointerEvent&) override { GiveCandy(); }

private:
    void OnCreate() override;
};

}  // namespace Zarnel2::UI
