/*
 * Judges a committed cup and carries the result to the end of the order. A perfect cup goes
 * through CompletePerfect to its heart, a wrong one waits in DelayedFail and then fails; unless
 * cancelled, both finish in End. Between steps control lies with animations or a routine, so
 * `_due` records the step still owed, and `_claim` decides whether a callback handed out earlier
 * may still act. Cancel drops the owed step, while FinishCutShort carries it out at once.
 */
#include "Runtime/Flow/OrderOutcome.h"

#include "Domain/OrderEvaluator.h"
#include "Engine/Core/Waits.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"

namespace Zarnel2::Runtime {

using Domain::CustomerSource;
using Domain::EvalResult;
using Domain::ServiceType;
using Domain::WrongReason;

void OrderOutcome::Commit(ServiceType type) {
    if (!_served.TakesInput()) return;
    // A refused commit leaves the order open for another try.
    if (!_cup.CanCommit() || type != _served.order->ServiceType) return _ports.OnChanged.Raise();

    const EvalResult result = Domain::OrderEvaluator::EvaluateOnCommit(*_served.order, _cup.State(), type);
    _served.busy = true;
    // Replacing the claim also voids the callbacks of an earlier outcome.
    _claim.emplace();
    if (result.IsPerfect) {
        ServePerfect(type);
    } else {
        ServeWrong(result);
    }
}

void OrderOutcome::Fail(std::string_view reason, WrongReason wrongReason) {
    _due = Due::Nothing;
    _served.busy = true;
    _progress.Suffer({.reason = ZarnGameAnalytics::NormalizeFailReason(reason, wrongReason),
                      .source = _served.source,
                      .tutorialStep = _served.tutorialStep,
                      .wasBeingServed = true});
    _served.patience.Stop();
    End();
}

void OrderOutcome::Cancel() {
    _due = Due::Nothing;
    // Comes before the animation is stopped, so that a callback set off by the stop would do
    // nothing. The customers' sequence plays on, with only its reward voided.
    _claim.reset();
    _delayedFail.Stop();
    if (_ports.completionAnim) _ports.completionAnim->Stop();
}

void OrderOutcome::FinishCutShort() {
    if (_due == Due::Nothing) return;
    _claim.emplace();  // a callback of the animations that were cut short could otherwise still come, a second time
    // Cleared before the step runs, because CompletePerfect may set it again, to Reward.
    switch (std::exchange(_due, Due::Nothing)) {
        case Due::Nothing: return;
        case Due::Fail: _delayedFail.Stop(); return Fail(_wrong.Message, _wrong.Reason);
        case Due::CompletePerfect:
            if (_ports.completionAnim) _ports.completionAnim->Stop();
            if (_servedAs == ServiceType::EatIn) _cup.RevealBroth();
            return CompletePerfect();
        case Due::Reward: return ApplyPerfectServeReward();
    }
}

// Ties the callback to the current claim: once that is reset or replaced, `self` is null and the
// call does nothing.
std::function<void()> OrderOutcome::UnlessCancelled(void (OrderOutcome::*step)()) {
    return [self = _claim ? Ref<OrderOutcome>(*this, *_claim) : nullptr, step] {
        if (self) (*self.*step)();
    };
}

void OrderOutcome::ServePerfect(ServiceType type) {
    _due = Due::CompletePerfect;
    _servedAs = type;
    _ports.OnOrderCommittedPerfect.Raise();
    _ports.OnChanged.Raise();
    if (!_ports.completionAnim) {
        if (type == ServiceType::EatIn) _cup.RevealBroth();
        return CompletePerfect();
    }
    _ports.completionAnim->Play(type,
                                type == ServiceType::EatIn ? UnlessCancelled(&OrderOutcome::RevealBroth) : nullptr,
                                UnlessCancelled(&OrderOutcome::CompletePerfect));
}

void OrderOutcome::ServeWrong(const EvalResult& result) {
    _ports.OnIrreversibleWrong.Raise(result);
    // Takes every point left. The patience is stopped only in Fail, so an active one reports
    // HasRunOut during the delay.
    _served.patience.Penalize(_served.patience.PP());
    _due = Due::Fail;
    _wrong = result;
    _owner.RestartRoutine(_delayedFail, DelayedFail(result));
}

// The result is taken by value, because the coroutine's frame must keep its own copy across the
// wait.
Routine OrderOutcome::DelayedFail(EvalResult result) {
    co_await WaitFor(Clock::Game, _ports.config->wrongFeedbackDelay);
    Fail(result.Message, result.Reason);
}

void OrderOutcome::RevealBroth() {
    _cup.RevealBroth();
    _ports.OnChanged.Raise();
}

void OrderOutcome::CompletePerfect() {
    _due = Due::Nothing;
    _progress.combo.Increment(_progress.Level());
    _cup.Reset();
    _ports.OnChanged.Raise();
    _served.patience.Stop();
    if (_progress.UseUpTutorialSkip()) return EndPerfect();
    // Set before the sequence starts: a reward called back at once clears it, and setting it
    // afterwards would leave a second heart owed.
    _due = Due::Reward;
    if (!TryPlayCustomerSequence()) ApplyPerfectServeReward();
}

// On false the caller gives the reward itself, as no sequence will call it back.
bool OrderOutcome::TryPlayCustomerSequence() {
    const std::function<void()> reward = UnlessCancelled(&OrderOutcome::ApplyPerfectServeReward);
    if (_served.source == CustomerSource::Queue && _ports.queueCustomers) {
        return _ports.queueCustomers->PlayOrderCompletionSequenceAndThenComplete(reward);
    }
    if (_served.source == CustomerSource::Vending && _ports.vendingCustomers) {
        return _ports.vendingCustomers->PlayVendingOrderCompletionSequenceAndThenComplete(reward);
    }
    return false;
}

// The heart may complete the level, and the walk-off clear this very order: its end is announced all the same.
void OrderOutcome::ApplyPerfectServeReward() {
    _due = Due::Nothing;
    Flag::Hold rewarding = _rewarding.Raise();
    _progress.hearts.Add(1);
    // Released before the events of the end, so that IsRewarding covers the adding of the heart
    // and nothing after it.
    rewarding.Release();
    ZarnGameAnalytics::LogPerfectServe(_progress.Level());
    EndPerfect();
}

void OrderOutcome::EndPerfect() {
    _ports.OnOrderServedPerfect.Raise();
    End();
}

void OrderOutcome::End() {
    _ports.OnOrderEnded.Raise();
    _ports.OnChanged.Raise();
}

}  // namespace Zarnel2::Runtime
