// The end of a level: once everything else has played out, queue and bench walk off together.
#pragma once

#include "Runtime/Customers/Queue/QueueTraffic.h"

namespace Zarnel2::Runtime {

class QueueLevelExit {
public:
    QueueLevelExit(QueueParts& queue, const QueueTraffic& traffic)
        : _queue(queue), _settings(queue.settings), _traffic(traffic) {}

    /// Takes the place of an exit that is under way. An exit that is stopped never calls back.
    void Begin(std::function<void()> onComplete);

private:
    Routine CoLevelTransitionExitAllThen(std::function<void()> onComplete);
    bool IsAnythingAnimating() const;
    Routine WalkEveryoneOff();
    Routine CoQueueSilentParallelExitForLevelTransition();

    QueueParts& _queue;
    const QueueSettings& _settings;
    const QueueTraffic& _traffic;
    RoutineHandle _levelTransitionExitCo;
};

}  // namespace Zarnel2::Runtime
