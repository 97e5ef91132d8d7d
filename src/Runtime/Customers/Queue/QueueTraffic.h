// The comings and goings of the queue, on real time: filling it, growing it, and moving it up when someone leaves.
#pragma once

#include "Runtime/Customers/Queue/QueueParts.h"

namespace Zarnel2::Runtime {

class QueueTraffic {
public:
    QueueTraffic(QueueParts& queue, Event<int>& onTutorialSlotAppeared)
        : _queue(queue), _settings(queue.settings), _onTutorialSlotAppeared(onTutorialSlotAppeared) {}

    /// Runs past the end and comes back, the further the greater `overshoot` is.
    static float EaseOutBack(float t, float overshoot);

    /// Replaces whoever is there with a whole queue, standing in place.
    void InitQueue();
    /// Brings a queue that has just been filled into view, front to back.
    void Reveal();
    /// Ends at once what stopped routines left halfway: whoever was leaving has gone and been replaced, the queue has
    /// grown to the level's size, and everyone else stands in place. The served customer stays, its heart included,
    /// which the flow gives on return.
    void PutAtRest();
    void TryExpandQueueToMatchLevelIfNeeded();

    /// The leaver walks off, those behind move up, and someone new steps in. Any number may run at once.
    Routine AnimatedQueueAdvance(Ref<QueueCustomer> leaver);
    bool IsAdvancing() const { return _advancing.IsSet(); }

private:
    /// Frees the slot. While the level is ending, nobody joins at the back.
    void ShiftFrom(int slot);
    void FillTo(int size);
    /// Glides those from `firstMoved` on to their slots, and steps in those from `firstNew` on.
    void TakePlaces(int firstMoved, int firstNew);

    Routine AppearAfter(Ref<QueueCustomer> customer, float delay);
    Routine StepIn(Ref<QueueCustomer> customer);
    Routine Glide(Ref<QueueCustomer> customer);
    template <class Curve>
    Routine MoveToSlot(Ref<QueueCustomer> customer, float duration, Curve curve);

    void Announce(const QueueCustomer& customer);
    Routine InvokeTutorialSlotNextFrame(int step);

    QueueParts& _queue;
    const QueueSettings& _settings;
    Event<int>& _onTutorialSlotAppeared;
    Flag _advancing;
};

}  // namespace Zarnel2::Runtime
