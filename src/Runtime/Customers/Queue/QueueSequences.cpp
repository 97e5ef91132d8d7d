/*
 * Runs the coroutines that end a visit: the thanks, the handing over of a candy, and the reaction
 * that leads into the move-up. Flags raised on the line keep picks and waiting patience out of the
 * way for as long as their holds live. The customer's stage links the sequences: one who has
 * already given thanks skips the reaction bubble. Customers are held by reference and tested again
 * where a wait or a reward may have removed them.
 */
#include "Runtime/Customers/Queue/QueueSequences.h"

#include "Engine/Core/Waits.h"
#include "Runtime/Save/TutorialStepStore.h"

namespace Zarnel2::Runtime {
namespace {

using Stage = QueueCustomer::Stage;

constexpr Vec2 CandyStartWithoutSource{0, -200};
constexpr double RegenerationGuardSeconds = 1;
/// The reaction bubble counts game time, and would keep its customer for as long as the game is paused.
constexpr double LongestReaction = 2.5;

}  // namespace

Routine QueueSequences::OrderCompletionSequenceRoutine(Ref<QueueCustomer> customer, Reward reward) {
    {
        // Both holds end with this block, so the flags are down again by the time the reward runs.
        const Flag::Hold animating = _queue.line.queueAnimating.Raise();
        const Flag::Hold noPicks = _queue.line.blockQueueCustomerPick.Raise();
        customer->stage = Stage::Thanking;
        customer->view->HideOrderBubble();
        co_await _settings.heartFlight.Celebrate(customer->GetNode(), customer->view->CharacterRect());
    }
    if (reward) reward();

    // The flow has thrown this order away meanwhile, so the customer is still waiting for it.
    if (customer && customer->stage == Stage::Thanking) {
        customer->stage = Stage::Waiting;
        _queue.presenter.ApplySlot(*customer);
    }
}

Routine QueueSequences::CandyAnimationRoutine(Ref<QueueCustomer> customer, Reward reward) {
    Flag::Hold handingOver = _queue.line.candyAnimating.Raise();
    const bool teaches = customer->tutorialStep == TutorialStep::Candy;
    // Kept apart from the customer, so that the heart's starting point need not be read through it
    // after the hand-over.
    const Ref<Node> node = customer->GetNode();
    customer->stage = Stage::Thanking;
    // The candy has been given when leaving play stops the hand-over, so its heart is still earned. A regeneration
    // stops it on a live queue, and the heart goes with the old queue.
    const Finally owed([&] {
        if (reward && !_queue.owner.IsLive() && _settings.flow) _settings.flow->OweReward(std::move(reward));
    });

    co_await HandCandyTo(customer);
    co_await _settings.heartFlight.SendHeart(node, _settings.heartOffset);
    // Emptied before it is called, so that `owed` finds nothing left and the reward cannot be
    // given twice, even if it ends this routine.
    std::exchange(reward, {})();
    // Has to come before the advance, which rolls the next customer.
    _queue.roller.SkipNextCandySpawn();
    handingOver.Release();

    // When this heart completes the level, the customer leaves with all the others.
    const bool levelComplete = _settings.flow && _settings.flow->Hearts().Hearts() >= _settings.flow->Hearts().Target();
    if (customer && !levelComplete) co_await _traffic.AnimatedQueueAdvance(customer);

    if (teaches) {
        // The step has to be seen first, because GetQueueSize answers 2 instead of 1 on the candy
        // level only then.
        TutorialStepStore::SetStepSeen(TutorialStep::Candy);
        _traffic.TryExpandQueueToMatchLevelIfNeeded();
    }
}

Routine QueueSequences::ReactionThenShift(Ref<QueueCustomer> customer, bool success, bool clearActiveOrderWhenDone) {
    const Flag::Hold animating = _queue.line.queueAnimating.Raise();
    Flag::Hold noPicks = _queue.line.blockQueueCustomerPick.Raise();

    const bool dropped = TakeRegenerationGuard();
    if (!dropped) co_await React(customer, success);
    // Also done for a dropped reaction, whose order would otherwise stay active.
    if (clearActiveOrderWhenDone && ShouldClearActiveOrderForLeavingSlot(customer)) _settings.flow->ClearActiveOrder();
    if (dropped) co_return;

    // Picks open again for the walk-off, while the other hold keeps waiting patience still until
    // the move-up is over.
    noPicks.Release();
    co_await _traffic.AnimatedQueueAdvance(customer);
}

Routine QueueSequences::WaitingSlotTimeoutRoutine(Ref<QueueCustomer> customer) {
    _settings.flow->NotifyWaitingQueueCustomerTimedOut(customer->tutorialStep);
    _queue.presenter.UpdateSelectionVisuals();
    // UpdateSlotPatiences reports only customers who are not being served, so the active order
    // belongs to someone else and stays.
    co_await ReactionThenShift(customer, /*success=*/false, /*clearActiveOrderWhenDone=*/false);
}

Routine QueueSequences::HandCandyTo(Ref<QueueCustomer> customer) const {
    const HeartFlight& flight = _settings.heartFlight;
    const Ref<Node> node = customer->GetNode();
    const Ref<Node> portrait = customer->view->CharacterRect();

    ScopedNode candy;
    // Without an icon there is no flight, and the portrait just bounces.
    if (_settings.candyIconTemplate) {
        candy = _settings.candySource ? flight.SpawnIcon(_settings.candyIconTemplate, *_settings.candySource, Vec2{0})
                                      : flight.SpawnIcon(_settings.candyIconTemplate, *node, CandyStartWithoutSource);
        co_await HeartFlight::FlyTo(*candy, node, _settings.candyFlyDuration);
    }
    co_await flight.Bounce(portrait);
}

Routine QueueSequences::React(Ref<QueueCustomer> customer, bool success) const {
    const Ref<UI::QueueCustomerView> view = customer->view;
    // Marks the customer as finished and learns in the same step whether thanks were given. The
    // new stage keeps ApplySlot from drawing over the reaction, and keeps
    // OrderCompletionSequenceRoutine from setting the customer back to waiting.
    const bool hasThanked = std::exchange(customer->stage, Stage::Finished) == Stage::Thanking;
    ShowReactionLook(*customer, success);
    view->HidePatience();
    if (hasThanked) co_return;

    view->React(success, _queue.line.SlotOf(*customer));
    // Measured on the real clock, so a reaction that begins at second 10 ends by 12.5 even in a
    // paused game.
    const double deadline = Time::Now(Clock::Real) + LongestReaction;
    co_await WaitUntil([&] { return !customer || !view->IsReacting() || Time::Now(Clock::Real) >= deadline; });
}

void QueueSequences::ShowReactionLook(const QueueCustomer& customer, bool success) const {
    using Domain::CharacterEmotion;
    if (success) return _queue.presenter.ShowContentment(customer);
    const bool anotherIsServed = _settings.flow->Patience().IsActive();
    _queue.presenter.Pose(customer, QueuePresenter::GetVariantFromToken(customer.token),
                          anotherIsServed ? CharacterEmotion::Sad : CharacterEmotion::Disappointment);
}

// When the player has already turned to another customer, the active order is that one's and has
// to survive this departure.
bool QueueSequences::ShouldClearActiveOrderForLeavingSlot(Ref<QueueCustomer> leaver) const {
    return !_queue.line.served || _queue.line.served == leaver;
}

bool QueueSequences::TakeRegenerationGuard() {
    // The note is used up by the first reaction that asks, even when it is too old to count. A
    // reaction 0.4 seconds after the level is dropped, one after 1.5 seconds plays.
    const std::optional<double> since = std::exchange(_regeneratedFromLevelCompleteTime, {});
    return since && Time::Now(Clock::Real) - *since < RegenerationGuardSeconds;
}

}  // namespace Zarnel2::Runtime
