/*
 * Draws the slots from the wall's state and plays one queued unlock. A flush takes the queued
 * index, redraws the wall and starts CoUnlock: the picture glows in the centre, waits, and shrinks
 * on its way to the slot, which then bounces. It runs on game time, so it halts when that is
 * frozen.
 */
#include "UI/Shop/MemoryWallView.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {
namespace {

constexpr float GlowPeak = 1.12f;

}  // namespace

void MemoryWallView::Refresh(const Domain::MemoryWallState& state) const {
    for (int index = 0; const Ref<MemorySlotView>& slot : slots) {
        if (slot) slot->SetState(state.IsSlotUnlocked(index));
        // Empty places count too, so the index stays in step with the state.
        ++index;
    }
}

void MemoryWallView::FlushPendingAnimations(const Domain::MemoryWallState& state) {
    // Taking the index empties the queue, so an unlock plays once. A negative index becomes huge
    // in the cast, and the size test below rejects it.
    const auto pending = static_cast<std::size_t>(std::exchange(_pendingUnlockSlot, Domain::MemoryWallState::NoSlot));
    // Stopped before the redraw, so that the state has the last word on every slot.
    _unlockCo.Stop();
    SetActive(NodeOf(unlockFlyer), false);
    Refresh(state);
    if (pending >= slots.size() || !slots[pending] || !slots[pending]->GetUnlockedSprite() || !unlockFlyer) return;
    _unlockCo = StartRoutine(CoUnlock(slots[pending]));
}

Routine MemoryWallView::CoUnlock(Ref<MemorySlotView> slot) {
    co_await CoPresentPicture(slot);
    const PulseShape settle{unlockSettleBounceScale, unlockSettleBounceDuration, Ease::Out, Ease::In};
    co_await Pulse(slot->SlotRect(), Clock::Game, settle);
}

Routine MemoryWallView::CoPresentPicture(Ref<MemorySlotView> slot) {
    Node& flyer = unlockFlyer->GetNode();
    slot->SetState(false);
    // Also runs if the routine is stopped early, so the flyer does not stay on screen.
    const Finally hangUp([&] {
        flyer.SetActive(false);
        slot->SetState(true);
    });

    const Vec2 centre{0};
    unlockFlyer->sprite = slot->GetUnlockedSprite();
    flyer.SetWorldPosition(centre);
    flyer.SetActive(true);
    // With the defaults, 550 grows to 616 and returns, in 0.25 seconds each way.
    co_await CoResizeFlyer(unlockSpawnSize, unlockSpawnSize * GlowPeak, unlockGlowDuration / 2, Ease::Out);
    co_await CoResizeFlyer(unlockSpawnSize * GlowPeak, unlockSpawnSize, unlockGlowDuration / 2, Ease::In);
    co_await WaitFor(Clock::Game, unlockHoldCenterDuration);

    // The slot is looked up on the way, because the wall may still be moving after a tap.
    co_await Tween(Clock::Game, unlockFlyToSlotDuration, [&](float f) {
        flyer.SetWorldPosition(Lerp(centre, slot->SlotRect().WorldPosition(), Ease::InOut(f)));
        flyer.size = Vec2{Lerp(unlockSpawnSize, unlockEndSize, Ease::In(f))};
    });
}

Routine MemoryWallView::CoResizeFlyer(float from, float to, float duration, Easing ease) {
    co_await Tween(Clock::Game, duration, ease,
                   [&](float f) { unlockFlyer->GetNode().size = Vec2{Lerp(from, to, f)}; });
}

}  // namespace Zarnel2::UI
