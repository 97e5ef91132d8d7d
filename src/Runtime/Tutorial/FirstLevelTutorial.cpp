/*
 * Leads the player through the first level by watching what the order flow reports. Each update
 * may offer the first step, and while a queue customer's order is active it follows the cup from
 * noodles to seasoning to serving. Stored marks tell which substeps are done, and the offer flags
 * keep a popup from being put up again in every frame. The first and last substeps are shown when
 * an order starts instead.
 */
#include "Runtime/Tutorial/FirstLevelTutorial.h"

namespace Zarnel2::Runtime {
namespace {

using Store = TutorialStepStore;

bool Seen(L1Substep substep) {
    return Store::HasSeenL1(substep);
}

}  // namespace

void FirstLevelTutorial::OnEnterLevel1() {
    if (Store::HasL1Skipped() || Store::IsL1TutorialComplete() || Store::HasL1Complete()) return;
    // A tutorial left half done starts over. Marks and offer flags are cleared together, as a flag
    // left up would hold back a popup whose mark is gone.
    Store::ResetL1Progress();
    ForgetOffers();
}

void FirstLevelTutorial::Update() {
    TryShowTapCustomer();
    const OrderFlowController& flow = *_popups.flow;
    const bool servingQueue = flow.ActiveOrder() && flow.ActiveCustomerSource() == Domain::CustomerSource::Queue;
    if (servingQueue && !Store::HasL1Skipped()) FollowCup(flow);
}

void FirstLevelTutorial::TryShowTapCustomer() {
    if (_offered.tap || Store::HasL1Skipped() || _popups.queue->GetSlotCountWithOrder() == 0) return;
    // The flag takes the result, so a popup that could not be shown is tried again on the next
    // update.
    _offered.tap = _popups.TryShowStep(TutorialStep::FirstOrder, "teaching_level_1_tap_customer", "", false,
                                       _popups.queue->GetSlotRect(0));
}

void FirstLevelTutorial::OnNewOrderStarted() const {
    if (Store::HasL1Skipped()) return;
    // The first order explains the two sides. Later ones show nothing here until serving has been
    // learnt, and then the last popup is due.
    if (!Seen(L1Substep::TwoSides)) {
        _popups.TryShowL1(L1Substep::TwoSides);
    } else if (Seen(L1Substep::Serve) && !_popups.flow->IsBusy()) {
        _popups.TryShowL1(L1Substep::Flex);
    }
}

void FirstLevelTutorial::OnOrderCommittedPerfect() const {
    if (Store::HasL1Skipped() || Seen(L1Substep::Serve)) return;
    // A perfect order proves the lesson, whether or not its popup was shown. This mark is stored
    // without a report.
    Store::StoreL1Seen(L1Substep::Serve);
    _popups.HideTutorialMask(true);
}

void FirstLevelTutorial::FollowCup(const OrderFlowController& flow) {
    const auto isNext = [](L1Substep previous, L1Substep substep) { return Seen(previous) && !Seen(substep); };
    const bool bothNoodles = flow.HasNoodleOnSide(Domain::Side::Left) && flow.HasNoodleOnSide(Domain::Side::Right);

    // Finished actions are tested before CanUseIngredients, so they count even if the flow has
    // just stopped taking ingredients. One branch runs per update: the second noodle completes its
    // substep now, and seasoning is offered on a later update.
    if (_offered.noodle && bothNoodles && !Seen(L1Substep::Noodle)) {
        Complete(L1Substep::Noodle);
    } else if (_offered.season && flow.HasBothSeasoningsPlaced() && !Seen(L1Substep::Season)) {
        Complete(L1Substep::Season);
    } else if (!flow.CanUseIngredients()) {
        // An order that has just failed takes no more instructions.
    } else if (!_offered.noodle && isNext(L1Substep::TwoSides, L1Substep::Noodle)) {
        Offer(L1Substep::Noodle, _offered.noodle);
    } else if (!_offered.season && bothNoodles && isNext(L1Substep::Noodle, L1Substep::Season)) {
        // Not before the noodles are in, even if their popup was tapped away: a bare half takes no seasoning.
        Offer(L1Substep::Season, _offered.season);
    } else if (!_offered.serve && flow.CanCommit() && isNext(L1Substep::Season, L1Substep::Serve)) {
        Offer(L1Substep::Serve, _offered.serve);
    }
}

void FirstLevelTutorial::Offer(L1Substep substep, bool& offered) const {
    // Raised whatever TryShowL1 does, unlike the tap flag, so a substep is offered once and can
    // still be completed by doing it.
    offered = true;
    _popups.TryShowL1(substep);
}

void FirstLevelTutorial::Complete(L1Substep substep) const {
    _popups.ClosePopup();
    Store::MarkL1Seen(substep);
}

}  // namespace Zarnel2::Runtime
