/*
 * Chooses a slot's sprite from its state, and starts a blink only for a locked slot that has it
 * enabled and has a sprite for it.
 */
#include "UI/Shop/MemorySlotView.h"

#include "UI/Customers/CustomerBlinkRoutine.h"

namespace Zarnel2::UI {

void MemorySlotView::SetState(bool unlocked) {
    // The old blink goes first, or it could draw over the new sprite.
    _lockedBlinkRoutine.Stop();
    _unlocked = unlocked;
    if (!slotImage) return;
    slotImage->sprite = unlocked ? unlockedSprite : lockedSprite;
    if (unlocked || !enableLockedBlink || !lockedSpriteBlink) return;

    const CustomerBlinkRoutine::Timing timing{lockedBlinkIntervalMinSeconds, lockedBlinkIntervalMaxSeconds,
                                              lockedBlinkDurationMinSeconds, lockedBlinkDurationMaxSeconds};
    const auto eyesOpen = [this] { return lockedSprite; };
    _lockedBlinkRoutine = StartRoutine(CustomerBlinkRoutine::Run(slotImage, lockedSpriteBlink, eyesOpen, timing));
}

}  // namespace Zarnel2::UI
