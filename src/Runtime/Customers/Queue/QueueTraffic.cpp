/*
 * Fills the queue and moves its customers between slots on real time. When a leaver has walked
 * off, ShiftFrom removes it and refills the line, and TakePlaces lets those behind glide up while
 * newcomers step in. A customer has one motion at a time, and a new one takes over from where the
 * view stands. Where the number of customers can change outside a shift, slot positions are cached
 * again before anyone is placed.
 */
#include "Runtime/Customers/Queue/QueueTraffic.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"

namespace Zarnel2::Runtime {

float QueueTraffic::EaseOutBack(float t, float overshoot) {
    if (overshoot <= 0) return Ease::OutBack(t);
    const float u = t - 1;
    // An overshoot of 0.08 gives s = 0.8. The curve starts at 0, reaches about 1.02 at t = 0.75
    // and settles at 1.
    const float s = overshoot * 10;
    return u * u * (s + u * (s + 1)) + 1;
}

void QueueTraffic::InitQueue() {
    _queue.line.Clear();
    _queue.roller.RewindTutorialCustomers();
    FillTo(_queue.roller.GetQueueSize());
    // Comes after the filling, so that the views of the old queue are used again first.
    _queue.line.DestroySpareViews();
    _queue.layout.CacheSlotPositions();
    for (const auto& customer : _queue.line.Customers()) _queue.layout.Place(*customer);
    _queue.presenter.ApplyAllVisuals();
}

void QueueTraffic::Reveal() {
    for (int slot = 0; slot < _queue.line.Size(); ++slot) {
        QueueCustomer& customer = _queue.line[slot];
        // With a stagger of 0.07 the slots appear after 0, 0.07 and 0.14 seconds. The front one
        // has no delay and is not hidden at all.
        const float delay = static_cast<float>(slot) * _settings.regenerateQueueSlotStaggerSeconds;
        if (delay > 0) _queue.owner.RestartRoutine(customer.motion, AppearAfter(customer, delay));
        Announce(customer);
    }
}

void QueueTraffic::PutAtRest() {
    const int size = _queue.line.Size();
    // Collected first, because Remove changes the list that the loop walks through.
    std::vector<const QueueCustomer*> gone;
    for (const auto& customer : _queue.line.Customers()) {
        const bool awaitsItsHeart =
            customer->stage == QueueCustomer::Stage::Thanking && _queue.line.IsServed(*customer);
        if (!customer->IsWaiting() && !awaitsItsHeart) gone.push_back(customer.get());
    }
    for (const QueueCustomer* customer : gone) _queue.line.Remove(*customer);
    // A move-up that was cut short would have ended by growing the queue to the level's size.
    if (!_settings.IsLevelEnding()) FillTo(std::max(size, _queue.roller.GetQueueSize()));
    _queue.layout.CacheSlotPositions();
    for (const auto& customer : _queue.line.Customers()) _queue.layout.Place(*customer);
    _queue.presenter.ApplyAllVisuals();
}

void QueueTraffic::TryExpandQueueToMatchLevelIfNeeded() {
    const int oldSize = _queue.line.Size();
    if (!_settings.flow || _settings.IsLevelEnding()) return;
    FillTo(_queue.roller.GetQueueSize());
    // When nobody has joined, the motions under way are left alone.
    if (_queue.line.Size() == oldSize) return;
    _queue.layout.CacheSlotPositions();
    // A longer queue can move every slot, so the old customers glide from slot 0 on and only the
    // new ones step in.
    TakePlaces(0, oldSize);
}

Routine QueueTraffic::AnimatedQueueAdvance(Ref<QueueCustomer> leaver) {
    if (!leaver) co_return;
    const Flag::Hold advancing = _advancing.Raise();
    _queue.idleMotion.ResetFidgets();

    leaver->BeginWalkingOff();
    std::vector<Ref<Node>> walkers{leaver->GetNode()};
    co_await _settings.walkOff.Play(std::move(walkers), Clock::Real);
    // The queue may have been replaced during the walk, and then there is no gap to close.
    if (!leaver) co_return;

    const Flag::Hold animating = _queue.line.queueAnimating.Raise();
    // Looked up only now, because others may have left during the walk and changed the slot.
    ShiftFrom(_queue.line.SlotOf(*leaver));
    const float duration = std::max({_settings.shiftDuration, _settings.stepInDurationMax, _settings.entryDuration});
    co_await WaitFor(Clock::Real, duration);

    _queue.idleMotion.SnapIdleMotionPhasesForAllSlots();
    TryExpandQueueToMatchLevelIfNeeded();
}

void QueueTraffic::ShiftFrom(int slot) {
    // Counted with the leaver, so the refill restores the old length. If slot 1 of 3 leaves, the
    // customer from slot 2 glides to 1 and a new one steps into 2.
    const int size = _queue.line.Size();
    _queue.line.Remove(_queue.line[slot]);
    if (!_settings.IsLevelEnding()) FillTo(size);
    TakePlaces(slot, size - 1);
}

// Only adds customers: a size below the present one changes nothing.
void QueueTraffic::FillTo(int size) {
    if (!_queue.line.CanMakeViews() || _settings.IsGameOver()) return;
    while (_queue.line.Size() < size) {
        QueueCustomer& customer = _queue.line.Append(_queue.roller.RollSlot());
        customer.patience = _queue.patience.CreateSlotPatience(customer);
    }
}

void QueueTraffic::TakePlaces(int firstMoved, int firstNew) {
    _queue.presenter.ApplyAllVisuals();
    for (int slot = firstMoved; slot < _queue.line.Size(); ++slot) {
        QueueCustomer& customer = _queue.line[slot];
        // Someone else on the way out keeps walking, and is removed by the advance that started
        // the walk.
        if (customer.stage == QueueCustomer::Stage::WalkingOff) continue;
        _queue.owner.RestartRoutine(customer.motion, slot < firstNew ? Glide(customer) : StepIn(customer));
        if (slot >= firstNew) Announce(customer);
    }
}

// A customer's end stops its motion, so these need not ask whether it is still there.

Routine QueueTraffic::AppearAfter(Ref<QueueCustomer> customer, float delay) {
    customer->GetNode().alpha = 0;
    co_await WaitFor(Clock::Real, delay);
    customer->GetNode().alpha = 1;
}

Routine QueueTraffic::StepIn(Ref<QueueCustomer> customer) {
    // Puts the view at its resting place first, since the offset, scale and fade below are
    // measured from there.
    _queue.layout.Place(*customer);
    Node& node = customer->GetNode();
    node.position.y += _settings.stepInOffsetY;
    node.scale *= _settings.stepInScaleFrom;
    node.alpha = 0;
    const float duration = Random::Range(_settings.stepInDurationMin, _settings.stepInDurationMax);
    co_await MoveToSlot(customer, duration, Ease::SmoothStep);
}

Routine QueueTraffic::Glide(Ref<QueueCustomer> customer) {
    const auto curve = [overshoot = _settings.shiftOvershoot](float t) { return EaseOutBack(t, overshoot); };
    return MoveToSlot(customer, _settings.shiftDuration, curve);
}

// From wherever the view is, so that it takes over smoothly from a motion that was cut short.
template <class Curve>
Routine QueueTraffic::MoveToSlot(Ref<QueueCustomer> customer, float duration, Curve curve) {
    Node& node = customer->GetNode();
    // Fixed for the whole motion. When a departure ahead changes the slot, TakePlaces restarts the
    // motion with the new one.
    const int slot = _queue.line.SlotOf(*customer);
    const Vec2 position = node.position;
    const float scale = node.scale;
    // A customer still hidden by AppearAfter starts from 0 here, so an interrupted appearance is
    // still completed.
    const float alpha = node.alpha;
    co_await Tween(Clock::Real, duration, [&](float t) {
        const float f = curve(t);
        // Asked for again at each step, so the motion follows positions that are cached anew on
        // the way.
        node.position = Lerp(position, _queue.layout.GetSlotPosition(slot), f);
        node.scale = Lerp(scale, _queue.layout.GetSlotScale(slot), f);
        // The curve can pass 1 when it overshoots. Position and scale may follow it, but opacity
        // is held within its range.
        node.alpha = Lerp(alpha, 1.0f, Clamp01(f));
    });
    _queue.idleMotion.SnapIdleMotionPhasesForSlot(slot);
}

void QueueTraffic::Announce(const QueueCustomer& customer) {
    // Started apart from the customer's motion, so that restarting the motion does not swallow the
    // announcement.
    if (customer.tutorialStep > 0) _queue.owner.StartRoutine(InvokeTutorialSlotNextFrame(customer.tutorialStep));
}

Routine QueueTraffic::InvokeTutorialSlotNextFrame(int step) {
    co_await NextFrame();
    _onTutorialSlotAppeared.Raise(step);
}

}  // namespace Zarnel2::Runtime
