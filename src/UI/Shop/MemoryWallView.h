// Draws the memory wall's pictures, and presents a new one in the middle of the screen before hanging it up.
#pragma once

#include "Domain/MemoryWallState.h"
#include "Engine/Core/Ease.h"
#include "UI/Shop/MemorySlotView.h"

namespace Zarnel2::UI {

class MemoryWallView : public Component {
public:
    std::array<Ref<MemorySlotView>, Domain::MemoryWallState::SlotCount> slots;
    Ref<Image> unlockFlyer;

    float unlockSpawnSize = 550;
    float unlockEndSize = 100;
    float unlockGlowDuration = 0.5f;
    float unlockHoldCenterDuration = 0.2f;
    float unlockFlyToSlotDuration = 0.8f;
    float unlockSettleBounceScale = 1.08f;
    float unlockSettleBounceDuration = 0.15f;

    void Refresh(const Domain::MemoryWallState& state) const;
    void QueueSlotUnlock(int slotIndex) { _pendingUnlockSlot = slotIndex; }
    /// Redraws every slot, and plays the queued unlock in place of any that is under way.
    void FlushPendingAnimations(const Domain::MemoryWallState& state);
    bool IsPlayingUnlockAnimation() const { return _unlockCo.IsRunning(); }

private:
    Routine CoUnlock(Ref<MemorySlotView> slot);
    Routine CoPresentPicture(Ref<MemorySlotView> slot);
    Routine CoResizeFlyer(float from, float to, float duration, Easing ease);

    int _pendingUnlockSlot = Domain::MemoryWallState::NoSlot;
    RoutineHandle _unlockCo;
};

}  // namespace Zarnel2::UI
