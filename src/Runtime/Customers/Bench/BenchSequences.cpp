/*
 * Acts out a bench customer's arrival, payment and departure as routines that work on the seat's
 * view. WalkIn fades the customer in, walks it to the machine, runs Pay there and walks it on to
 * its seat. ReactAndLeave and LeaveSilently both go through StandUp before handing the customer's
 * node to the shared walk-off.
 */
#include "Runtime/Customers/Bench/BenchSequences.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Motion.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::CharacterEmotion;
using Domain::CharacterVariant;

constexpr float PauseAfterBeep = 0.15f;
constexpr float PauseAfterDing = 0.2f;

void Sound(Ref<AudioSource> source) {
    if (source && source->clip) source->Play();
}

void StandUp(const BenchSeat& seat, CharacterEmotion mood) {
    const bool hasIdlePose = seat.Look(CharacterVariant::Idle, mood).portrait != nullptr;
    seat.Pose(hasIdlePose ? CharacterVariant::Idle : CharacterVariant::Receipt, mood);
    seat.View().SetReceiptVisible(false);
    seat.View().FallSilent();
    seat.View().PlayTintFadeOut();
}

}  // namespace

Routine BenchSequences::WalkIn(const BenchSeat& seat) const {
    UI::VendingCustomerView& view = seat.View();
    Node& customer = view.GetNode();
    // With the default offsets the customer appears 300 to the side of its seat: 120 to the
    // machine and 180 beyond it.
    const Vec2 machine = seat.Position() + Vec2{_settings.walkInOffsetX, 0};
    customer.position = machine + Vec2{_settings.walkInStartOffsetX, 0};
    customer.alpha = 0;
    co_await NextFrame();
    co_await FadeTo(customer, 1, Clock::Game, _settings.walkInFadeInDuration);
    co_await Walk(customer, machine);

    view.SetBubbleContentOffset(_settings.bubbleContentOffsetAtMachine);
    view.SetBubbleZoomAllowed(false);
    // As a scope guard this also runs if the routine is torn down midway, so a cut-short payment
    // does not leave the view flipped or its bubble shifted. On the normal path it runs last, so
    // the flip set below lasts for the whole walk to the seat.
    const Finally sitDown([&] {
        view.SetFlipX(false);
        view.SetBubbleContentOffset(Vec2{0});
        view.SetBubbleZoomAllowed(true);
    });
    co_await Pay(seat);

    seat.Pose(CharacterVariant::Receipt, CharacterEmotion::Happy);
    view.SetFlipX(true);
    co_await Walk(customer, seat.Position());
    view.SetReceiptVisible(true);
}

float BenchSequences::WalkInEstimate() const {
    return _settings.walkInFadeInDuration + 2 * _settings.walkInDurationMax + GlowDuration() + PauseAfterBeep +
           PauseAfterDing;
}

Routine BenchSequences::ReactAndLeave(const BenchSeat& seat, bool success) const {
    UI::VendingCustomerView& view = seat.View();
    const CharacterEmotion mood = success ? CharacterEmotion::Happy : CharacterEmotion::Sad;
    seat.Pose(CharacterVariant::Sitting, mood);
    view.React(success, seat.Index());
    // StandUp changes the pose and silences the view, so the reaction has to be over first.
    co_await WaitUntil([&] { return !view.IsReacting(); });

    StandUp(seat, mood);
    const std::vector<Ref<Node>> customer{view.GetNode()};
    co_await _settings.walkOff.Play(customer, Clock::Game);
}

// Not a coroutine itself: everyone stands up during the call, and the routine returned is the
// walk-off alone.
Routine BenchSequences::LeaveSilently(std::vector<BenchSeat*> seats) const {
    std::vector<Ref<Node>> customers;
    for (const BenchSeat* seat : seats) {
        StandUp(*seat, CharacterEmotion::Happy);
        customers.emplace_back(seat->View().GetNode());
    }
    return _settings.walkOff.Play(std::move(customers), Clock::Real);
}

Routine BenchSequences::Walk(Node& customer, Vec2 goal) const {
    const Vec2 start = customer.position;
    const float duration = Random::Range(_settings.walkInDurationMin, _settings.walkInDurationMax);
    co_await Tween(Clock::Game, duration, [&](float f) {
        // One full sine wave: with an amplitude of 4 it adds 4 a quarter of the way along, takes 4
        // away at three quarters, and adds nothing at either end.
        const float bob = _settings.walkInBobAmplitude * std::sin(2 * Pi * f);
        customer.position = Lerp(start, goal, Ease::SmoothStep(f)) + Vec2{0, bob};
    });
    // Removes any rounding left by the last step, because the next walk starts from wherever this
    // one ended.
    customer.position = goal;
}

Routine BenchSequences::Pay(const BenchSeat& seat) const {
    seat.View().ShowOrderBubble(seat.Customer().bubble, seat.Index());
    // Started on the owner so that it runs beside the bubble's float. The beep then waits for
    // whichever of the two ends later.
    const RoutineHandle glow = _owner.StartRoutine(MachineGlowBlinkRoutine());
    co_await BubbleFloatAtMachineRoutine(seat.View().BubbleRoot());
    co_await WaitUntil([&] { return !glow.IsRunning(); });

    Sound(_settings.paymentBeepSfx);
    co_await WaitFor(Clock::Game, PauseAfterBeep);
    Sound(_settings.paymentDingSfx);
    co_await WaitFor(Clock::Game, PauseAfterDing);
}

// It takes its time with or without a glow to show.
Routine BenchSequences::MachineGlowBlinkRoutine() const {
    const Ref<Image> glow = _settings.machineGlow;
    SetActive(NodeOf(glow), true);
    co_await Tween(Clock::Game, GlowDuration(), [&](float f) {
        const float halfPulses = 2 * f * static_cast<float>(_settings.machineGlowBlinkCount);
        if (glow) glow->color.a = _settings.machineGlowPeakAlpha * TriangleWave(halfPulses);
    });
}

Routine BenchSequences::BubbleFloatAtMachineRoutine(Ref<Node> bubble) const {
    if (!bubble) co_return;
    const AtRest rest(*bubble, bubble->position);
    const Vec2 top = *rest + Vec2{0, _settings.paymentBubbleFloatPx};
    co_await MoveTo(bubble, top, Clock::Game, _settings.paymentBubbleFloatDuration, Ease::Out);
    co_await MoveTo(bubble, *rest, Clock::Game, _settings.paymentBubbleFloatDuration, Ease::Out);

    const AtRest scale(*bubble, bubble->scale);
    // The peak is relative to the bubble's own scale: at the default 1.04, a bubble drawn at 0.5
    // swells to 0.52 and then returns to 0.5.
    const float peak = *scale * _settings.paymentBubbleScalePeak;
    co_await ScaleTo(bubble, peak, Clock::Game, _settings.paymentBubbleScaleUpDuration, Ease::Out);
    co_await ScaleTo(bubble, *scale, Clock::Game, _settings.paymentBubbleScaleDownDuration, Ease::Out);
}

}  // namespace Zarnel2::Runtime
