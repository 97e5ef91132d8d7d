/*
 * Ties the queue's parts to the order flow: a pick marks a customer as served and starts its
 * order, and the flow's events later send that customer through a reaction. `_queue.line.served`
 * is shared by both directions; it is set before the flow is called and emptied once the order has
 * ended. `_filledForRun` records the level run the present customers belong to, and a mismatch
 * with the flow's run makes the queue roll anew. Sequences run as routines of this component, so a
 * regeneration stops them before it refills the line.
 */
#include "Runtime/Customers/QueueCustomersController.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Save/TutorialStepStore.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::CustomerSource;

bool HasOrderOrCoin(const QueueCustomer& customer) {
    return customer.order || customer.HoldsCoin();
}

// A step already seen is left alone, so a repeated event does not write it again.
void MarkStepOnce(int step) {
    if (!TutorialStepStore::HasSeenStep(step)) TutorialStepStore::SetStepSeen(step);
}

}  // namespace

void QueueCustomersController::OnCreate() {
    if (!flow) Log::Error("[QueueCustomersController] missing OrderFlowController");
    if (!config) Log::Error("[QueueCustomersController] missing ZarnConfigSO");
    if (!customerTemplate) Log::Error("[QueueCustomersController] missing customerTemplate");
    heartFlight.candyOverlayParent = OrderCompletionHeartFlyParent();
}

// Without a flow nothing is subscribed. A perfect result has to be announced before the order's
// end, because HandleOrderEnded reads the mark and resets it.
void QueueCustomersController::OnEnable() {
    if (!flow) return;
    WhileEnabled(flow->OnOrderServedPerfect, [this] { MarkPerfect(); });
    WhileEnabled(flow->OnOrderServedPerfect, [this] { OnOrderServedPerfectMarkL4Tutorial(); });
    WhileEnabled(flow->OnOrderEnded, [this] { HandleOrderEnded(); });
    WhileEnabled(flow->OnLevelCompleted, [this](int) { OnLevelCompletedRegenerateQueue(); });
    WhileEnabled(flow->OnDebugLevelChanged, [this] { OnDebugLevelChangedMaybeRegenerateQueue(); });
    WhileEnabled(flow->OnTutorialCustomerLeftWithoutServe,
                 [this](int step) { OnTutorialCustomerLeftExpandAfterTutorialTimeout(step); });
}

void QueueCustomersController::OnStart() {
    // A regeneration may have filled the queue before the first start; filling it again would
    // replace those customers.
    if (_filledForRun) return;
    _filledForRun = LevelRun();
    _traffic.InitQueue();
}

void QueueCustomersController::OnUpdate() {
    // Comes first, so that patience and motion work on the refilled queue within the same frame.
    EnsureQueueMatchesLevelAfterLoad();
    SyncSelectionWithFlow();
    _queue.patience.UpdateServedPatience();
    if (QueueCustomer* fedUp = _queue.patience.UpdateSlotPatiences()) {
        StartRoutine(_sequences.WaitingSlotTimeoutRoutine(fedUp));
    }
    _queue.idleMotion.Update();
    _queue.patience.UpdateSlotBConversion();
}

// The order whose customer was leaving is done with. The flow keeps the one still being served, and finishes its
// outcome when play comes back.
void QueueCustomersController::OnDisable() {
    // `served` is already empty while an ended order's reaction plays, yet the flow holds that
    // order until the routine is done. Disabling cuts the routine short, so the order is cleared
    // here instead.
    if (!Line().served && IsServing(CustomerSource::Queue) && flow->IsBusy()) flow->ClearActiveOrder();
    _traffic.PutAtRest();
}

// A saved level is applied without any event, and a level may begin afresh while play is away.
void QueueCustomersController::EnsureQueueMatchesLevelAfterLoad() {
    // `_filledForRun` starts out empty, so a queue that was never filled counts as a mismatch too.
    // While the level is ending the check waits, and the exit is not cut short.
    if (_filledForRun != LevelRun() && !IsLevelEnding()) RegenerateAllOrders();
}

void QueueCustomersController::SyncSelectionWithFlow() {
    // Drops a mark that the flow no longer backs, such as when an order was cleared without
    // OnOrderEnded.
    if (flow && !flow->IsBusy() && !IsServing(CustomerSource::Queue)) UnmarkServed();
}

// Refuses a customer without an order, for example one with just a coin, as well as one that is
// not waiting. Nothing is changed until all checks have passed.
bool QueueCustomersController::TrySelectCustomer(int slotIndex) {
    QueueCustomer* customer = Line().At(slotIndex);
    if (!customer || !customer->order || !customer->IsWaiting()) return false;
    if (!flow || flow->IsBusy() || IsBlockingCustomerSelection()) return false;

    Preferences::SetInt(PrefFirstCustomerEverSelected, 1);
    Preferences::Save();
    if (Level() == TutorialStep::FirstOrder) TutorialStepStore::SetStepSeen(TutorialStep::FirstOrder);

    // Queue and bench share one flow, so a seat still marked as served goes back to waiting.
    if (vending) vending->UnmarkServed();
    _queue.line.served = customer;
    _queue.presenter.UpdateSelectionVisuals();
    // -1 stands for patience that is not running; a customer with 40 points left passes 40.
    const int startPP = customer->patience.IsActive() ? customer->patience.PP() : -1;
    flow->StartOrderFromQueue(customer->order, customer->bubble, customer->HoldsReceipt(), startPP,
                              customer->tutorialStep);
    OnCustomerSelected.Raise(slotIndex);
    return true;
}

bool QueueCustomersController::IsBlockingCustomerSelection() const {
    return Line().candyAnimating || Line().blockQueueCustomerPick || IsLevelEnding();
}

void QueueCustomersController::UnmarkServed() {
    // The exchange empties the mark and tells whether there was one, so the visuals are refreshed
    // just on a change.
    if (std::exchange(_queue.line.served, {})) _queue.presenter.UpdateSelectionVisuals();
}

// On false, `onComplete` has not been kept and will not be called.
bool QueueCustomersController::PlayOrderCompletionSequenceAndThenComplete(std::function<void()> onComplete) {
    if (!IsLive() || !Line().served || Line().queueAnimating || !heartFlight.IsReady()) return false;
    StartRoutine(_sequences.OrderCompletionSequenceRoutine(Line().served, std::move(onComplete)));
    return true;
}

// A second candy is refused while one is being given, since NextForCandy then finds nobody.
bool QueueCustomersController::GiveCandyToAnyEligible(std::function<void()> onApplyReward) {
    QueueCustomer* customer = NextForCandy();
    if (!IsLive() || !onApplyReward || !customer || Line().queueAnimating || IsLevelEnding()) return false;
    StartRoutine(_sequences.CandyAnimationRoutine(customer, std::move(onApplyReward)));
    return true;
}

QueueCustomer* QueueCustomersController::NextForCandy() const {
    if (Line().candyAnimating) return nullptr;
    return Line().Find([](const QueueCustomer& customer) { return customer.CameForCandy() && customer.IsWaiting(); });
}

void QueueCustomersController::OnOrderServedPerfectMarkL4Tutorial() {
    const Ref<QueueCustomer> served = Line().served;
    // The customer must carry the step as well as the level, so serving someone else perfectly on
    // that level does not count.
    if (Level() == TutorialStep::Flavor && served && served->tutorialStep == TutorialStep::Flavor) {
        MarkStepOnce(TutorialStep::Flavor);
    }
}

void QueueCustomersController::HandleOrderEnded() {
    // Taken before the source is looked at: a perfect bench order would otherwise leave its mark
    // for the next queue order.
    const bool perfect = std::exchange(_lastOrderPerfect, false);
    if (IsServing(CustomerSource::Vending)) {
        if (vending) vending->HandleServedOrderEnded(perfect);
        return;
    }

    // From here on the routine's own reference carries the customer. The flow keeps the order
    // until the reaction is over.
    const Ref<QueueCustomer> customer = std::exchange(_queue.line.served, {});
    if (customer && !IsLevelEnding() && !IsGameOver()) {
        StartRoutine(_sequences.ReactionThenShift(customer, perfect, /*clearActiveOrderWhenDone=*/true));
        return;
    }
    // It leaves with all the others.
    if (customer) customer->stage = QueueCustomer::Stage::Finished;
    // No reaction will run to free the flow later, so it is freed at once.
    flow->ClearActiveOrder();
}

void QueueCustomersController::OnTutorialCustomerLeftExpandAfterTutorialTimeout(int step) {
    // Steps are compared directly with the level, so a timeout counts when its step is that of the
    // level being played.
    if ((step != TutorialStep::Practice && step != TutorialStep::Flavor) || Level() != step) return;
    MarkStepOnce(step);
    TryExpandQueueToMatchLevelIfNeeded();
}

void QueueCustomersController::TryExpandLevel2QueueAfterCandyTutorial() {
    if (Level() == TutorialStep::Candy) TryExpandQueueToMatchLevelIfNeeded();
}

void QueueCustomersController::BeginLevelTransitionExitSequence(std::function<void()> onComplete) {
    _levelExit.Begin(std::move(onComplete));
}

void QueueCustomersController::RegenerateAllOrders() {
    if (!IsLive()) return;  // it fills itself when play is entered
    // A sequence still running would act on customers about to be replaced. This also stops the
    // bench's exit, which runs on this component.
    StopAllRoutines();
    _queue.line.served = {};
    // A busy flow is cleared whatever its source, so a bench order ends here too.
    if (flow && (flow->IsBusy() || IsServing(CustomerSource::Queue))) flow->ClearActiveOrder();

    _filledForRun = LevelRun();
    _traffic.InitQueue();
    _traffic.Reveal();
}

// The flow follows a completed level with OnDebugLevelChanged, which must not roll everyone a second time.
void QueueCustomersController::OnLevelCompletedRegenerateQueue() {
    if (IsGameOver()) return;
    // Queue and bench each skip their next OnDebugLevelChanged, which is why both are regenerated
    // directly here.
    _skipQueueRegenerateOnNextDebug = true;
    if (vending) vending->SetSkipNextRegenerateFromDebugLevelChanged();
    RegenerateAllOrders();
    _sequences.NoteLevelCompleted();
    if (vending) vending->RegenerateAllOrders();
}

// The flow announces the level again whenever play is entered; customers of the same run stay.
void QueueCustomersController::OnDebugLevelChangedMaybeRegenerateQueue() {
    // The exchange stands first, so the skip is used up even when the run is unchanged. For a
    // queue filled for run 5, announcing run 5 again changes nothing, while run 6 rolls a new
    // queue.
    if (std::exchange(_skipQueueRegenerateOnNextDebug, false) || _filledForRun == LevelRun()) return;
    RegenerateAllOrders();
}

int QueueCustomersController::GetSlotCountWithOrder() const {
    const auto all = Line().Customers();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](auto& customer) { return HasOrderOrCoin(*customer); }));
}

bool QueueCustomersController::HasL4FlavorTutorialFirstSlotReady() const {
    const QueueCustomer* first = Line().At(0);
    return Level() == TutorialStep::Flavor && first && first->tutorialStep == TutorialStep::Flavor && first->order &&
           (first->bubble.left.useSeasoningText || first->bubble.right.useSeasoningText);
}

bool QueueCustomersController::HasTutorialStepInQueue(int step) const {
    return Line().Find([step](const QueueCustomer& customer) { return customer.tutorialStep == step; });
}

bool QueueCustomersController::HasAllThreeCustomerTypes() const {
    return Line().Find(&QueueCustomer::CameForCandy) && HasCoinCustomer() && Line().Find(&QueueCustomer::HoldsReceipt);
}

// Someone with neither candy to collect, an order nor a coin does not count.
bool QueueCustomersController::HasAnyCustomerToDismissForLevelTransition() const {
    return Line().Find(&QueueCustomer::CameForCandy) || Line().Find(HasOrderOrCoin);
}

// The node is the customer's own, so ask again by slot once the queue has moved up.
Ref<Node> QueueCustomersController::GetSlotRect(int slotIndex) const {
    const QueueCustomer* customer = Line().At(slotIndex);
    return customer ? &customer->GetNode() : nullptr;
}

}  // namespace Zarnel2::Runtime
