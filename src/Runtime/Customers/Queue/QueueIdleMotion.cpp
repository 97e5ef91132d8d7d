/*
 * Works out in each update whether a slot's customer is idle, at ease or free to fidget, and from
 * that sets the scale and position of the portrait and the bubble. Slow waves drive breathing,
 * swaying and the coin's float, while randomly timed fidgets drive the receipt bounce and pulse.
 * Nothing is written while candy is animating.
 */
#include "Runtime/Customers/Queue/QueueIdleMotion.h"

#include "Engine/Core/Random.h"

namespace Zarnel2::Runtime {
namespace {

constexpr float BreathSpread = 0.17f;
constexpr float SwaySpread = 0.23f;
// Radians between one slot and the next.
constexpr float PhaseStep = 1.3f;
constexpr float CoinPhaseStep = 0.7f;

float Sine(double seconds, float period, float phase) {
    // The floor on the period prevents a division by zero. The angle stays in double until the
    // sine is taken, so a clock that has run for long keeps its precision.
    return static_cast<float>(std::sin(seconds * 2 * Pi / std::max(0.01f, period) + phase));
}

}  // namespace

void QueueIdleMotion::Update() {
    if (_line.candyAnimating) return;
    for (int slot = 0; slot < _line.Size(); ++slot) {
        const QueueCustomer& customer = _line[slot];
        const bool idle = customer.IsWaiting() && !_line.IsServed(customer);
        // At ease looks at this customer's own move, fidgeting at the whole queue. While the queue
        // animates, a customer standing still goes on breathing and swaying but does not float,
        // bounce or pulse.
        const bool atEase = idle && !customer.motion.IsRunning();
        const bool fidgets = idle && !_line.queueAnimating;

        if (const Ref<Node> portrait = customer.view->CharacterRect()) {
            const bool impatient = fidgets && customer.HoldsReceipt();
            const float sway = atEase || impatient ? Sway(slot) : 0;  // a wave costs, and both would ask for it
            UpdateIdleBreathing(slot, *portrait, atEase);
            // The order matters: the coin's float replaces the height kept here, and impatience
            // replaces both coordinates. It reuses the same sway, so the sideways motion stays
            // continuous.
            if (atEase) UpdateWeightShift(slot, *portrait, sway);
            if (fidgets && customer.HoldsCoin()) UpdateCoinFloat(slot, *portrait);
            if (impatient) UpdateReceiptImpatience(slot, *portrait, sway);
        }
        const Ref<Node> bubble = customer.view->BubbleRoot();
        if (bubble && fidgets && customer.HoldsReceipt()) UpdateReceiptPulse(slot, *bubble);
    }
}

void QueueIdleMotion::SnapIdleMotionPhasesForSlot(int slot) {
    // The slot's waves count time from here and restart at its own phase: slot 0 at sin 0 = 0,
    // slot 1 at sin 1.3, about 0.96. Fidgets and the coin's float are not affected.
    if (Rhythm* rhythm = RhythmOf(slot)) rhythm->origin = Time::Now(Clock::Game);
}

void QueueIdleMotion::SnapIdleMotionPhasesForAllSlots() {
    for (int slot = 0; slot < MaxQueueSlots; ++slot) SnapIdleMotionPhasesForSlot(slot);
}

void QueueIdleMotion::ResetFidgets() {
    for (Rhythm& rhythm : _rhythms) rhythm.bounce = rhythm.pulse = {};
}

void QueueIdleMotion::UpdateIdleBreathing(int slot, Node& portrait, bool atEase) const {
    if (_settings.idleBreathScale <= 0) return;
    const float breath = Wave(slot, _settings.idleBreathPeriodMin, _settings.idleBreathPeriodMax, BreathSpread);
    // A customer no longer at ease goes back to full size instead of freezing in mid-breath.
    portrait.scale = atEase ? 1 + _settings.idleBreathScale * breath : 1;
}

void QueueIdleMotion::UpdateWeightShift(int slot, Node& portrait, float sway) const {
    if (_settings.weightShiftPx <= 0) return;
    portrait.position = {sway, _line[slot].CameForCandy() ? 0 : portrait.position.y};
}

void QueueIdleMotion::UpdateCoinFloat(int slot, Node& portrait) const {
    if (_settings.coinFloatPx <= 0) return;
    const float phase = static_cast<float>(slot) * CoinPhaseStep;
    portrait.position.y = _settings.coinFloatPx * Sine(Time::Now(Clock::Game), _settings.coinFloatPeriod, phase);
}

void QueueIdleMotion::UpdateReceiptImpatience(int slot, Node& portrait, float sway) {
    if (_settings.receiptBouncePx <= 0) return;
    portrait.position = Vec2{0};
    if (Rhythm* rhythm = RhythmOf(slot)) {
        const float dip = rhythm->bounce.Swing(_settings.receiptBounceIntervalMin, _settings.receiptBounceIntervalMax,
                                               _settings.receiptBounceAnimDuration);
        portrait.position = {sway, -_settings.receiptBouncePx * dip};
    }
}

void QueueIdleMotion::UpdateReceiptPulse(int slot, Node& bubble) {
    if (_settings.receiptPulseScale <= 1) return;
    bubble.scale = 1;
    if (Rhythm* rhythm = RhythmOf(slot)) {
        const float swell = rhythm->pulse.Swing(_settings.receiptPulseIntervalMin, _settings.receiptPulseIntervalMax,
                                                _settings.receiptPulseAnimDuration);
        bubble.scale = Lerp(1.0f, _settings.receiptPulseScale, swell);
    }
}

float QueueIdleMotion::Wave(int slot, float periodMin, float periodMax, float spread) const {
    const double now = Time::Now(Clock::Game);
    if (slot >= MaxQueueSlots) return Sine(now, periodMin, 0);
    const auto place = static_cast<float>(slot);
    // The fraction picks a point between the two periods: with a spread of 0.17, slot 2 lies 0.34
    // of the way along, and slot 6 wraps from 1.02 to 0.02.
    const float period = Lerp(periodMin, periodMax, std::fmod(place * spread, 1.0f));
    return Sine(now - _rhythms[static_cast<std::size_t>(slot)].origin, period, place * PhaseStep);
}

float QueueIdleMotion::Sway(int slot) const {
    const float wave = Wave(slot, _settings.weightShiftPeriodMin, _settings.weightShiftPeriodMax, SwaySpread);
    // The receipt bounce uses this sway even when UpdateWeightShift is switched off by its size,
    // so a negative size has to count as zero.
    return std::max(0.0f, _settings.weightShiftPx) * wave;
}

float QueueIdleMotion::Fidget::Swing(float pauseMin, float pauseMax, float duration) {
    const double now = Time::Now(Clock::Game);
    // The first call after a reset only plans a swing, so nobody jolts at once. Later swings plan
    // their successor as they start, so the pause runs from start to start.
    if (!next || now >= *next) {
        if (next) started = now;
        next = now + Random::Range(pauseMin, pauseMax);
    }
    // A duration of zero or less always returns here, before the division below.
    if (!started || now - *started >= duration) return 0;
    return std::sin(static_cast<float>(now - *started) / duration * Pi);
}

}  // namespace Zarnel2::Runtime
