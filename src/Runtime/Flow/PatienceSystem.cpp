/*
 * Drains patience on two independent clocks, of which input resets only the idle one; a start
 * clears the receipt decay, so SetReceiptDecay has to follow it.
 */
#include "Runtime/Flow/PatienceSystem.h"

#include <algorithm>

namespace Zarnel2::Runtime {
namespace {

// With a period of 0, Advance would take all the points in a single tick.
constexpr float ShortestPeriod = 0.1f;

}  // namespace

void PatienceSystem::Start(int maxPP, int idlePenaltyAmount, float idleThresholdSeconds) {
    StartAt(maxPP, maxPP, idlePenaltyAmount, idleThresholdSeconds);
}

void PatienceSystem::StartAt(int currentPP, int maxPP, int idlePenaltyAmount, float idleThresholdSeconds) {
    // At least 1, which also keeps the bounds of the clamp below in order.
    _maxPP = std::max(1, maxPP);
    _pp = std::clamp(currentPP, 0, _maxPP);
    _idle = {true, idlePenaltyAmount, std::max(ShortestPeriod, idleThresholdSeconds)};
    _receiptDecay = {};
    _active = true;
}

void PatienceSystem::SetReceiptDecay(bool enabled, int amount, float interval) {
    // The new drain has no elapsed time, so each call begins a full interval again.
    _receiptDecay = {enabled, amount, std::max(ShortestPeriod, interval)};
    if (enabled) SetIdlePenaltySuspended(false);
}

void PatienceSystem::Tick(float dt, bool hadAnyInputThisFrame) {
    if (!_active) return;
    if (_idle.Runs() && hadAnyInputThisFrame) {
        _idle.elapsed = 0;
    } else {
        Advance(_idle, dt);
    }
    Advance(_receiptDecay, dt);
}

void PatienceSystem::Penalize(int amount) {
    // Both 3 and -3 turn 10 points into 7. Adding a negative amount, rather than negating it,
    // cannot overflow even for the lowest int.
    _pp = std::max(0, amount < 0 ? _pp + amount : _pp - amount);
}

void PatienceSystem::Advance(Drain& drain, float dt) {
    if (!drain.Runs()) return;
    drain.elapsed += dt;
    // A long frame pays for each period it spans: with a period of 5, 4 s elapsed and a dt of 7,
    // two penalties fall due and 1 s is carried over.
    while (drain.elapsed >= drain.period) {
        drain.elapsed -= drain.period;
        Penalize(drain.amount);
        if (_pp == 0) break;
    }
}

}  // namespace Zarnel2::Runtime
