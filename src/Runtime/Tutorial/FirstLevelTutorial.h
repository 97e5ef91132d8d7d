// The chain of six popups that teaches the first level: tap a customer, two sides, noodles, seasonings, serve, flex.
#pragma once

#include "Runtime/Tutorial/TutorialPopups.h"

namespace Zarnel2::Runtime {

/// To be called only on that level, and with the popups' flow and queue in place.
class FirstLevelTutorial {
public:
    explicit FirstLevelTutorial(const TutorialPopups& popups) : _popups(popups) {}

    /// A player who left the chain half-way begins it again.
    void OnEnterLevel1();
    void Update();
    void TryShowTapCustomer();
    void OnNewOrderStarted() const;
    void OnOrderCommittedPerfect() const;
    /// What is still unseen may be offered again.
    void ForgetOffers() { _offered = {}; }

private:
    struct Offers {
        bool tap = false, noodle = false, season = false, serve = false;
    };

    void FollowCup(const OrderFlowController& flow);
    void Offer(L1Substep substep, bool& offered) const;
    void Complete(L1Substep substep) const;

    const TutorialPopups& _popups;
    Offers _offered;
};

}  // namespace Zarnel2::Runtime
