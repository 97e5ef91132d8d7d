#include "Runtime/Tutorial/TutorialController.h"

#include "Engine/Core/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Customers/VendingCustomersController.h"

namespace Zarnel2::Runtime {
namespace {

/// For a player who has passed the first level without its first step.
void SkipFirstLevelIfUnseen() {
    using Store = TutorialStepStore;
    if (!Store::HasSeenStep(TutorialStep::FirstOrder) && !Store::HasL1Skipped()) Store::SetL1Skipped();
}

}  // namespace

void TutorialController::ClosePopupIfOpen() {
    if (const Ref<TutorialController> tutorial = Scene::Find<TutorialController>()) tutorial->ClosePopup();
}

void TutorialController::OnEnable() {
    RefreshMaskRuntimeSlotFallback();
    if (!flow) return;
    WhileEnabled(flow->OnNewOrderStarted, [this](const auto& bubble) { OnNewOrderStarted(bubble); });
    WhileEnabled(flow->OnOrderStartedFromVending, [this] { OnOrderStartedFromVending(); });
    WhileEnabled(flow->OnChanged, [this] { OnFlowChangedCloseWrapperOrToppingTutorial(); });
    WhileEnabled(flow->OnOrderCommittedPerfect, [this] {
        if (IsOnFirstLevel()) _firstLevel.OnOrderCommittedPerfect();
    });
    WhileEnabled(flow->OnOrderServedPerfect, [this] { ClosePopup(); });
    WhileEnabled(flow->OnOrderEnded, [this] { PutAwayLessonOfTheOrder(); });
    // On the first level this is anyone whose order failed, while a lesson about the order may be open.
    WhileEnabled(flow->OnTutorialCustomerLeftWithoutServe, [this](int step) {
        PutAwayLessonOfTheOrder();
        ClosePopup();
        SetStepSeen(step);
    });
    WhileEnabled(flow->OnLevelCompleted, [this](int level) { OnLevelCompletedClosePopup(level); });
    WhileEnabled(flow->OnDebugLevelChanged, [this] { OnDebugLevelChangedClosePopup(); });
}

void TutorialController::OnStart() {
    if (std::exchange(DebugResetTutorialOnNextLoad(), false)) DebugResetAllTutorialSteps();
}

// A trip to the menu. The popup was not read to its end, so it is not stored, and it is offered again on the way back,
// as is whatever was due. What has been learned stays learned: the visit of the level goes on unless the level changes.
void TutorialController::OnDisable() {
    DiscardToOfferAgain(true);
    _backFromTrip = true;
}

void TutorialController::DiscardToOfferAgain(bool instant) {
    DiscardPopup(instant);
    _firstLevel.ForgetOffers();
    _offeredInThisVisit = false;
}

// Each frame

void TutorialController::OnUpdate() {
    if (!flow || !queue) return;
    const int level = flow->CurrentLevel();
    if (std::exchange(_lastSeenLevel, level) != level) {
        _offeredInThisVisit = false;
        if (level == 1) _firstLevel.OnEnterLevel1();
    }
    // An order that outlasted the trip comes back without a start, and so would the popups that its start brings.
    if (std::exchange(_backFromTrip, false) && flow->ActiveOrder()) OnNewOrderStarted(flow->ActiveOrderBubble());
    if (level == 1) return _firstLevel.Update();
    SkipFirstLevelIfUnseen();
    OfferLessonOf(level);
}

void TutorialController::OfferLessonOf(int level) {
    if (_offeredInThisVisit || HasSeenStep(level)) return;
    switch (level) {
        case TutorialStep::Candy: return TryShowCandyTutorial();
        case TutorialStep::Flavor: return TryShowFlavorTutorial();
        case TutorialStep::Mix: return TryShowMixTutorial();
        case TutorialStep::Bench:
            if (IsSomeoneOnTheBench()) TryShowL7VendingPatienceTutorial();
            return;
        case TutorialStep::Topping: return TryShowToppingTutorial();
    }
}

void TutorialController::TryShowCandyTutorial() {
    if (_step2CheckDone || !queue->HasCandyEligibleCustomer()) return;
    _step2CheckDone = TryShowStep(TutorialStep::Candy, "teaching_level_2_candy", "teaching_level_2_candy_tray", true);
}

void TutorialController::TryShowFlavorTutorial() {
    if (!queue->HasL4FlavorTutorialFirstSlotReady() || !queue->GetSlotRect(0)) return;
    _offeredInThisVisit = TryShowStep(TutorialStep::Flavor, "teaching_level_4_flavor", "teaching_level_4_flavor_match",
                                      false, queue->GetSlotRect(0));
}

void TutorialController::TryShowMixTutorial() {
    if (_step5MixCheckDone || queue->GetSlotCountWithOrder() == 0) return;
    _step5MixCheckDone = true;
    ShowTextOnlyStep(TutorialStep::Mix, "teaching_level_5_mix");
}

bool TutorialController::IsSomeoneOnTheBench() {
    Scene::FindIfUnset(_vending);
    return _vending && _vending->HasSeatReadyForL7Tutorial();
}

void TutorialController::TryShowL7VendingPatienceTutorial() {
    if (!focusMask || !queue || Time::Scale() <= 0 || flow->CurrentLevel() != TutorialStep::Bench) return;
    if (_offeredInThisVisit || HasSeenStep(TutorialStep::Bench)) return;
    _offeredInThisVisit = true;
    ShowTextOnlyStep(TutorialStep::Bench, "teaching_level_7_vending_patience");
}

// This and the wrapper's are learned when they close, not when they come: an order that ends first brings them again.
void TutorialController::TryShowToppingTutorial() {
    const Domain::Order* order = flow->ActiveOrder();
    if (!order || order->RequiredToppings.empty() || !flow->HasBothSeasoningsPlaced()) return;
    _offeredInThisVisit = TryShowStep(TutorialStep::Topping, "teaching_level_10_topping", "", false);
}

// The flow's events

bool TutorialController::IsShowingRow(std::initializer_list<int> rows) const {
    return focusMask && std::find(rows.begin(), rows.end(), focusMask->ShownStep()) != rows.end();
}

void TutorialController::OnNewOrderStarted(const Domain::OrderBubbleData& bubble) {
    if (IsOnFirstLevel()) {
        _firstLevel.OnNewOrderStarted();
    } else if (flow->CurrentLevel() >= TutorialStep::Wrapper && bubble.wrapperRequired) {
        TryShowStep(TutorialStep::Wrapper, "teaching_level_8_wrapper", "teaching_level_8_apply", false);
    }
}

void TutorialController::OnOrderStartedFromVending() {
    if (IsShowingRow({TutorialRow::Bench})) ClosePopup();
    TryShowL7VendingPatienceTutorial();
}

// With the order gone the trays are locked, so these would ask for the impossible and hide the next customer. What they
// asked was not done, so they are put away unlearned, to be offered again with the next order.
void TutorialController::PutAwayLessonOfTheOrder() {
    namespace Row = TutorialRow;
    if (!IsShowingRow({Row::Noodle, Row::Season, Row::Serve, Row::Wrapper, Row::Topping})) return;
    DiscardToOfferAgain(false);
}

void TutorialController::OnFlowChangedCloseWrapperOrToppingTutorial() const {
    const Domain::CupAssemblyState& cup = flow->Cup();
    const bool wrapped = !cup.WrapperSelected.empty();
    const bool topped = !cup.ToppingSlot1.empty() || !cup.ToppingSlot2.empty();
    // In every frame, so the cup is asked first: in most frames it holds neither.
    if (wrapped && IsShowingStep(TutorialStep::Wrapper)) ClosePopup();
    if (topped && IsShowingStep(TutorialStep::Topping)) ClosePopup();
}

void TutorialController::OnLevelCompletedClosePopup(int completedLevel) {
    OnDebugLevelChangedClosePopup();
    if (completedLevel == 1) SkipFirstLevelIfUnseen();
}

void TutorialController::OnDebugLevelChangedClosePopup() {
    ClosePopup();
    if (IsOnFirstLevel()) _firstLevel.ForgetOffers();
}

// Erasing progress

void TutorialController::ResetRuntimeStateAfterErase() {
    _afterEraseTutorialKickCo.Stop();
    DiscardToOfferAgain(true);
    _step2CheckDone = _step5MixCheckDone = false;
    _lastSeenLevel = -1;
}

void TutorialController::ScheduleTutorialRefreshAfterErase() {
    RestartRoutine(_afterEraseTutorialKickCo, CoTutorialRefreshAfterErase());
}

Routine TutorialController::CoTutorialRefreshAfterErase() {
    co_await NextFrame();
    co_await NextFrame();
    co_await WaitUntil([] { return Time::Scale() > 0; });
    co_await NextFrame();
    EnsureTutorialMaskVisible();
    RefreshMaskRuntimeSlotFallback();
    if (queue && IsOnFirstLevel()) _firstLevel.TryShowTapCustomer();
}

}  // namespace Zarnel2::Runtime
