// How a customer's visit ends, on real time: with thanks for a perfect cup, with a reaction, or with a candy.
#pragma once

#include "Runtime/Customers/Queue/QueueTraffic.h"

namespace Zarnel2::Runtime {

/// A reward can end the level and replace the whole queue, so each of these asks afterwards whether its customer is
/// still there.
class QueueSequences {
public:
    using Reward = std::function<void()>;

    QueueSequences(QueueParts& queue, QueueTraffic& traffic)
        : _queue(queue), _settings(queue.settings), _traffic(traffic) {}

    Routine OrderCompletionSequenceRoutine(Ref<QueueCustomer> customer, Reward reward);
    Routine CandyAnimationRoutine(Ref<QueueCustomer> customer, Reward reward);
    Routine ReactionThenShift(Ref<QueueCustomer> customer, bool success, bool clearActiveOrderWhenDone);
    Routine WaitingSlotTimeoutRoutine(Ref<QueueCustomer> customer);

    /// A reaction that begins within a moment of this belongs to the level that is over, and is dropped.
    void NoteLevelCompleted() { _regeneratedFromLevelCompleteTime = Time::Now(Clock::Real); }

private:
    Routine HandCandyTo(Ref<QueueCustomer> customer) const;
    Routine React(Ref<QueueCustomer> customer, bool success) const;
    void ShowReactionLook(const QueueCustomer& customer, bool success) const;
    bool ShouldClearActiveOrderForLeavingSlot(Ref<QueueCustomer> leaver) const;
    bool TakeRegenerationGuard();

    QueueParts& _queue;
    const QueueSettings& _settings;
    QueueTraffic& _traffic;
    std::optional<double> _regeneratedFromLevelCompleteTime;
};

}  // namespace Zarnel2::Runtime
