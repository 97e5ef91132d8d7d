// An order flow with a cup to animate, stand-ins for the customers, and a record of all that it raises and reports.
#pragma once

#include <gmock/gmock.h>

#include "Runtime/Flow/OrderFlowController.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {

/// Holds on to the callbacks that it is given, for the test to call.
struct StandInCustomers : Component, Runtime::QueueCustomers, Runtime::VendingCustomers {
    bool PlayOrderCompletionSequenceAndThenComplete(std::function<void()> onComplete) override {
        landHeart = std::move(onComplete);
        return true;
    }
    bool PlayVendingOrderCompletionSequenceAndThenComplete(std::function<void()>) override { return false; }
    void BeginLevelTransitionExitSequence(std::function<void()> onComplete) override {
        flow->ClearActiveOrder();
        finishWalkOff = std::move(onComplete);
    }
    void RegenerateAllOrders() override { ++regenerations; }

    Ref<Runtime::OrderFlowController> flow;
    std::function<void()> landHeart, finishWalkOff;
    /// The queue's and the bench's together.
    int regenerations = 0;
};

class FlowRig : public testing::Test, public TouchDriver {
public:
    static constexpr Vec2 BowlRest{10, 20};

    FlowRig();

    /// Past the tutorials below that level.
    void BeginAt(int level, int hearts = 0, int combo = 0);
    void AddCustomers();
    /// Ramen and udon, spicy and curry.
    static Domain::Order PlainOrder(Domain::ServiceType service = Domain::ServiceType::EatIn);
    void TakeOrder(int tutorialStep = 0) { flow->StartOrderFromQueue(PlainOrder(), {}, true, -1, tutorialStep); }
    void FillCup();
    /// Commits the right cup and waits for its animation.
    void Serve();
    void ServeWrongCup();

    int Hearts() const { return flow->Hearts().Hearts(); }
    /// Events and analytics reports since the last call, in order, without `OnChanged`.
    std::string Heard();

    std::shared_ptr<Runtime::ZarnConfigSO> config = std::make_shared<Runtime::ZarnConfigSO>();
    Ref<Runtime::OrderFlowController> flow;
    Ref<Runtime::CompletionAnimController> anim;
    Ref<StandInCustomers> customers;
    int changes = 0;

private:
    void BuildCup(Node& root);
    void Listen();
    void Hear(Event<>& event, std::string name);
    void Hear(Event<int>& event, std::string name);
    void Note(std::string_view happening);

    std::vector<Subscription> _subscriptions;
    std::string _heard;
    std::size_t _reportsHeard = 0;
};

}  // namespace Zarnel2::Testing
