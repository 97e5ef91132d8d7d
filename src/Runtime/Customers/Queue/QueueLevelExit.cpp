/*
 * Walks the queue and the bench off together at the end of a level, then calls back. Begin starts
 * a routine that waits for running animations up to a deadline, drops the active order and plays
 * both exits side by side.
 */
#include "Runtime/Customers/Queue/QueueLevelExit.h"

#include "Engine/Core/Waits.h"

namespace Zarnel2::Runtime {
namespace {

/// Seconds of real time. The bench moves on game time, so a pause can hold it up for good.
constexpr double LongestWait = 120;

}  // namespace

void QueueLevelExit::Begin(std::function<void()> onComplete) {
    // Without a flow nothing starts, and the callback is not called.
    if (!onComplete || !_settings.flow) return;
    _queue.owner.RestartRoutine(_levelTransitionExitCo, CoLevelTransitionExitAllThen(std::move(onComplete)));
}

Routine QueueLevelExit::CoLevelTransitionExitAllThen(std::function<void()> onComplete) {
    {
        _settings.flow->SetLevelTransitionExitInProgress(true);
        const Finally over([flow = _settings.flow] {
            if (flow) flow->SetLevelTransitionExitInProgress(false);
        });
        const double deadline = Time::Now(Clock::Real) + LongestWait;
        co_await WaitUntil([&] { return !IsAnythingAnimating() || Time::Now(Clock::Real) >= deadline; });
        co_await WalkEveryoneOff();
    }
    // The block above has ended, so the callback already finds the transition flag lowered.
    onComplete();
}

bool QueueLevelExit::IsAnythingAnimating() const {
    return _queue.line.queueAnimating || _queue.line.candyAnimating || _traffic.IsAdvancing() ||
           (_settings.vending && _settings.vending->HasBlockingAnimationForLevelTransition());
}

Routine QueueLevelExit::WalkEveryoneOff() {
    _settings.flow->ClearActiveOrder();

    RoutineHandle bench;
    // The bench's exit runs on the owner, so it would carry on alone if this routine were torn
    // down early.
    const Finally stopBench([&] { bench.Stop(); });
    if (_settings.vending) {
        bench = _queue.owner.StartRoutine(_settings.vending->CoSilentParallelExitForLevelTransition());
    }
    co_await CoQueueSilentParallelExitForLevelTransition();
    co_await WaitUntil([&] { return !bench.IsRunning(); });
}

Routine QueueLevelExit::CoQueueSilentParallelExitForLevelTransition() {
    if (_queue.line.Size() == 0) co_return;
    // Raised only now because IsAnythingAnimating reads this same flag: raised before that wait,
    // it would hold the exit up until the deadline. It stays up until the line has been cleared.
    const Flag::Hold animating = _queue.line.queueAnimating.Raise();
    _queue.idleMotion.ResetFidgets();

    std::vector<Ref<Node>> walkers;
    for (const auto& customer : _queue.line.Customers()) {
        customer->BeginWalkingOff();
        customer->view->FallSilent();
        _queue.presenter.ShowContentment(*customer);
        walkers.emplace_back(customer->GetNode());
    }
    co_await _settings.walkOff.Play(std::move(walkers), Clock::Real);
    _queue.line.Clear();
}

}  // namespace Zarnel2::Runtime
