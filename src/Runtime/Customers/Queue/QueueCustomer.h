// One customer of the queue. Sequences hold a Ref to it, never its slot: that changes whenever someone ahead leaves.
#pragma once

#include "Runtime/Flow/PatienceSystem.h"
#include "UI/Customers/QueueCustomerView.h"

namespace Zarnel2::Runtime {

/// What a roll decides.
struct SlotData {
    Domain::TokenState token = Domain::TokenState::Receipt;
    std::string characterId;
    std::optional<Domain::Order> order;
    Domain::OrderBubbleData bubble;
    /// 0 for an ordinary customer.
    int tutorialStep = 0;
    /// The game time of the next try at turning a coin into a receipt; 0 while none is planned.
    double coinConversionAt = 0;
};

struct QueueCustomer : SlotData, Tracked {
    /// Only a waiting customer can be picked, given candy or redrawn; the others belong to their sequence.
    enum class Stage { Waiting, Thanking, Finished, WalkingOff };

    QueueCustomer(SlotData rolled, UI::QueueCustomerView& ownView) : SlotData(std::move(rolled)), view(ownView) {}
    ~QueueCustomer() { motion.Stop(); }

    bool IsWaiting() const { return stage == Stage::Waiting; }
    bool HoldsCoin() const { return token == Domain::TokenState::Coin; }
    bool HoldsReceipt() const { return token == Domain::TokenState::Receipt; }
    bool CameForCandy() const { return token == Domain::TokenState::NoToken; }
    Node& GetNode() const { return view->GetNode(); }

    void BeginWalkingOff() {
        stage = Stage::WalkingOff;
        motion.Stop();
        view->BindClick({});
        view->SetSelected(false);
        view->PlayTintFadeOut();
    }

    const Ref<UI::QueueCustomerView> view;
    Stage stage = Stage::Waiting;
    /// It stands still while the customer is served.
    PatienceSystem patience;
    /// What is bringing the view to its slot. There is only ever one, so that overlapping move-ups cannot fight.
    RoutineHandle motion;
};

}  // namespace Zarnel2::Runtime
