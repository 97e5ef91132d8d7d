// One place on the memory wall: a picture, or someone peeping out of the dark where it will hang.
#pragma once

#include "Engine/Canvas/Image.h"

namespace Zarnel2::UI {

class MemorySlotView : public Component {
public:
    Ref<Image> slotImage;
    const Sprite* lockedSprite = nullptr;
    const Sprite* unlockedSprite = nullptr;

    bool enableLockedBlink = false;
    const Sprite* lockedSpriteBlink = nullptr;
    float lockedBlinkIntervalMinSeconds = 3, lockedBlinkIntervalMaxSeconds = 5;
    float lockedBlinkDurationMinSeconds = 0.12f, lockedBlinkDurationMaxSeconds = 0.18f;

    void SetState(bool unlocked);
    const Sprite* GetUnlockedSprite() const { return unlockedSprite; }
    Node& SlotRect() const { return slotImage ? slotImage->GetNode() : GetNode(); }

private:
    // The blink runs only while the slot is live, and leaves no shut eyes behind.
    void OnEnable() override { SetState(_unlocked); }
    void OnDisable() override { SetState(_unlocked); }

    bool _unlocked = false;
    RoutineHandle _lockedBlinkRoutine;
};

}  // namespace Zarnel2::UI
