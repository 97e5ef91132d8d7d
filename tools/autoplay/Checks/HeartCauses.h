// Watches the shop for whatever may earn or cost a heart. Each cause accounts for one heart, and lapses with its order
// or its customer.
#pragma once

#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::Autoplay {

class HeartCauses {
public:
    struct Allowance {
        int gainsDue = 0;
        /// A candy whose customer has vanished may have been cut short, or may have won the game.
        int gainsPossible = 0;
        int lossesPossible = 0;
        /// Such a failure costs nothing at no hearts, so the hearts alone would not show it.
        bool orderEndedWithoutCause = false;
    };

    HeartCauses();

    /// For the frame that has just ended.
    Allowance EndFrame();

private:
    enum class Cup { None, Perfect, Wrong };

    void AnswerCup();
    void WatchCandy();
    int CountPatienceRunOut() const;
    void NoteNearlyEmptyBars();

    Runtime::OrderFlowController& _flow;
    const Runtime::QueueCustomersController& _queue;
    const std::array<const Node*, 2> _customerPlaces;
    std::vector<Subscription> _subscriptions;

    Allowance _allowance;
    /// What has been served and awaits its answer.
    Cup _cup = Cup::None;
    std::optional<Ref<Runtime::QueueCustomer>> _eatingCandy;
    int _candiesCutShort = 0;
    std::vector<Ref<Runtime::QueueCustomer>> _givenCandy;
    std::vector<Ref<Slider>> _nearlyEmptyBars;
};

}  // namespace Zarnel2::Autoplay
