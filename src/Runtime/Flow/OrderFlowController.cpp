/*
 * Joins the parts of the order flow and fixes the sequence in which they act. A new order throws
 * the old one away, then sets up the served order, its patience and the announcement. Heart events
 * drive the levels: reaching the target walks the customers off and then completes the level,
 * while each change of hearts checks whether the game is won. Jumps and restarts discard the order
 * before they change the level.
 */
#include "Runtime/Flow/OrderFlowController.h"

#include "Engine/Canvas/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Save/GameSaveService.h"
#include "Runtime/Save/TutorialStepStore.h"

namespace Zarnel2::Runtime {

using Domain::CustomerSource;
using Domain::Order;
using Domain::OrderBubbleData;
using Domain::OrderWithBubble;
using Domain::WrongReason;

// Subscribed this early because a saved game is applied before the flow's first frame.
OrderFlowController::OrderFlowController() {
    WhileAlive(Hearts().OnTargetReached, [this] { HandleLevelCompleted(); });
    WhileAlive(Hearts().OnHeartsChanged, [this](int, int) { EvaluateEndOfGameCustomerStop(); });
}

void OrderFlowController::OnCreate() {
    Scene::FindIfUnset(queueCustomers);
    Scene::FindIfUnset(vendingCustomers);
}

void OrderFlowController::OnStart() {
    // `Init` sets a target of at least 1, so 0 means that no level has begun. The hearts are then
    // set up here unless a saved game is waiting to do it.
    const bool levelStarted = Hearts().Target() > 0;
    const bool saveWillStartOne = GameSaveService::Instance() && Preferences::HasKey(GameSaveService::PrefKey);
    if (!levelStarted && !saveWillStartOne) Hearts().Init(HeartsRequired());
}

void OrderFlowController::OnUpdate() {
    _hadInputThisFrame = Input::HadAnyInput();
    // Patience stands still during an outcome or a walk-off, so that an order already decided
    // can't time out as well.
    if (!IsBusy() && !IsLevelTransitionExitInProgress()) {
        Patience().Tick(Time::Delta(Clock::Game), _hadInputThisFrame);
        if (Patience().HasRunOut()) _outcome.Fail("PP reached 0 (timeout)", WrongReason::None);
    }
    // Raised every frame, changed or not, so listeners have to stand repeated calls.
    OnChanged.Raise();
}

OrderGenerator& OrderFlowController::Generator() {
    // Made on first use, since the customers may wake before the flow does.
    return _generator ? *_generator : _generator.emplace(orderGenConfig, config);
}

// The order

void OrderFlowController::StartOrderFromQueue(std::optional<Order> order, OrderBubbleData bubble, bool hasReceipt,
                                              int startPP, int tutorialStep) {
    TakeOrder(std::move(order), std::move(bubble), CustomerSource::Queue);
    // Set after `TakeOrder`, which clears what the previous order left behind.
    _served.tutorialStep = tutorialStep;
    StartPatience(startPP < 0 ? std::nullopt : std::optional(startPP), config->ppMax);
    SetReceipt(hasReceipt);
    AnnounceOrder();
}

void OrderFlowController::StartOrderFromVending(std::optional<Order> order, OrderBubbleData bubble, int currentPP,
                                                int vendingPPMax) {
    TakeOrder(std::move(order), std::move(bubble), CustomerSource::Vending);
    StartPatience(currentPP, vendingPPMax);
    SetReceipt(true);
    OnOrderStartedFromVending.Raise();
    AnnounceOrder();
}

void OrderFlowController::StartNewOrder() {
    const OrderWithBubble made = Generator().Generate(CurrentLevel());
    TakeOrder(made.order, made.bubble, CustomerSource::None);
    StartPatience(std::nullopt, config->ppMax);
    AnnounceOrder();
}

void OrderFlowController::ClearActiveOrder() {
    ThrowOrderAway();
    _cup.Reset();
    OnChanged.Raise();
}

void OrderFlowController::TakeOrder(std::optional<Order> order, OrderBubbleData bubble, CustomerSource source) {
    ThrowOrderAway();
    _cup.Reset();
    _served.order = std::move(order);
    _served.bubble = std::move(bubble);
    _served.source = source;
    _served.WriteToLog(CurrentLevel());
}

void OrderFlowController::StartPatience(std::optional<int> currentPP, int baseMaximum) {
    if (!config->usePatience) return;
    const int maxPP = config->ScalePatience(baseMaximum, CurrentLevel());
    // Only the maximum is scaled: if 100 scales to 80, a customer who brings 60 starts at 60 of
    // 80, and one without a value at 80.
    Patience().StartAt(currentPP.value_or(maxPP), maxPP, config->ppIdlePenaltyAmount, config->ppIdleThresholdSeconds);
}

void OrderFlowController::SetReceipt(bool hasReceipt) {
    Patience().SetReceiptDecay(hasReceipt, config->ppReceiptDecayAmount, config->ppReceiptDecayInterval);
    Patience().SetIdlePenaltySuspended(!hasReceipt);
}

void OrderFlowController::AnnounceOrder() {
    OnNewOrderStarted.Raise(ActiveOrderBubble());
    OnChanged.Raise();
}

void OrderFlowController::ThrowOrderAway() {
    // Cancelled first, so that a pending outcome can't act on the order and cup cleared below.
    _outcome.Cancel();
    _served.Clear();
    _cup.Empty();
}

// Hearts

void OrderFlowController::GiveCandy(int heartsToAdd) {
    if (heartsToAdd == 0) return;
    _progress.RewardCandy(heartsToAdd);
    OnChanged.Raise();
}

void OrderFlowController::NotifyWaitingQueueCustomerTimedOut(int tutorialStep) {
    _progress.Suffer(
        {.reason = ZarnGameAnalytics::QueueWaitTimeout, .source = CustomerSource::Queue, .tutorialStep = tutorialStep});
    OnChanged.Raise();
}

void OrderFlowController::ApplyVendingSeatTimeoutHeartLoss() {
    // Unlike a timeout in the queue, this one spares the combo.
    _progress.Suffer(
        {.reason = ZarnGameAnalytics::VendingSeatTimeout, .source = CustomerSource::Vending, .keepsCombo = true});
}

// Levels

bool OrderFlowController::IsEndOfGameCustomerStop() const {
    return GameSaveService::IsEndOfGameCustomerStop(Config(), CurrentLevel(), Hearts().Hearts(), Hearts().Target());
}

void OrderFlowController::StartLevel(int levelNumber) {
    _progress.Begin(levelNumber);
    // `Begin` sets the hearts without an event, so the check that a change of hearts would trigger
    // has to be called here.
    EvaluateEndOfGameCustomerStop();
}

// What leaving play cut short comes last, since a heart that it gives may begin the level's walk-off.
void OrderFlowController::EnterPlay() {
    // An interrupted walk-off may have left this set, and patience would then stay frozen.
    SetLevelTransitionExitInProgress(false);
    // Before any level has begun the target is 0, and without the floor of 1 zero hearts would
    // count as all of them.
    const bool hasAllHearts = Hearts().Hearts() >= std::max(1, Hearts().Target());
    // This return leaves `_owedRewards` unread; completing the level changes the run, so the next
    // entry drops them.
    if (hasAllHearts && !_progress.IsLastLevel()) return ApplyLevelCompletionEffects();
    AnnounceLevel();
    _outcome.FinishCutShort();
    // The list is emptied before the loop, since a reward that owes another would append to the
    // vector being walked. The run is compared each time: if the first reward from run 3 completes
    // the level at once, the others no longer match and are dropped.
    for (auto& [run, reward] : std::exchange(_owedRewards, {})) {
        if (run == LevelRun()) reward();
    }
}

void OrderFlowController::OweReward(std::function<void()> reward) {
    if (reward) _owedRewards.emplace_back(LevelRun(), std::move(reward));
}

void OrderFlowController::RestartToLevel(int level, std::string_view retryAnalyticsSource) {
    ThrowOrderAway();
    _progress.Retry(level, retryAnalyticsSource);
    EvaluateEndOfGameCustomerStop();
    OnRestarted.Raise();
    AnnounceLevel();
}

void OrderFlowController::DebugCompleteLevel() {
    const int completed = CurrentLevel();
    Log::Info("[OrderFlow] DebugCompleteLevel: {} → {}", completed, completed + 1);
    // On the last level the jump is clamped, so that same level begins afresh.
    JumpToLevel(completed + 1);
    OnLevelCompleted.Raise(completed);
    AnnounceLevel();
}

void OrderFlowController::DebugSetLevel(int level) {
    Log::Info("[OrderFlow] DebugSetLevel: {} → {}", CurrentLevel(), level);
    JumpToLevel(level);
    AnnounceLevel();
}

void OrderFlowController::HandleLevelCompleted() {
    // On the last level `_endOfGameStop` sends the customers away, and without a queue nobody
    // would call back, so the effects apply at once.
    if (_progress.IsLastLevel() || !queueCustomers) return ApplyLevelCompletionEffects();
    queueCustomers->BeginLevelTransitionExitSequence([this] { ApplyLevelCompletionEffects(); });
}

void OrderFlowController::ApplyLevelCompletionEffects() {
    // Kept because `Complete` may advance the level, while listeners are told which one was
    // finished.
    const int completed = CurrentLevel();
    Patience().Stop();
    _progress.Complete();
    OnLevelCompleted.Raise(completed);
    AnnounceLevel();
}

void OrderFlowController::EvaluateEndOfGameCustomerStop() {
    const bool won = IsEndOfGameCustomerStop();
    // An order that did not win the game itself could still fail, and take the winning heart back.
    if (won && !_outcome.IsRewarding()) ThrowOrderAway();
    // However the game came to be won, even by applying a record, its customers no longer belong.
    if (won && !_endOfGameStop.IsInForce()) _progress.EndRun();
    // Comes after the `IsInForce` test, because `Follow` sets the flag that it reads; the other
    // way round the run would not be ended.
    _endOfGameStop.Follow(won);
}

void OrderFlowController::JumpToLevel(int level) {
    ThrowOrderAway();
    TutorialStepStore::MarkTutorialCompletedForLevelsBelow(_progress.Clamp(level));
    // Forced, so that a jump to the current level also cuts off rewards and customers from the
    // earlier run.
    _progress.Begin(level, /*afresh=*/true);
    EvaluateEndOfGameCustomerStop();
}

void OrderFlowController::AnnounceLevel() {
    OnChanged.Raise();
    OnDebugLevelChanged.Raise();
}

}  // namespace Zarnel2::Runtime
