/*
 * Loads the wall's state, tries to unlock a slot in it when a level is completed, and shows the
 * result on the lamp, the lights and the view. Loading comes before listening, so a completed
 * level is added to the loaded state.
 */
#include "Runtime/MemoryWall/MemoryWallController.h"

namespace Zarnel2::Runtime {

void MemoryWallController::OnCreate() {
    if (!wallView) wallView = GetNode().GetInChildren<UI::MemoryWallView>();
    _state.Load();
    if (flow) WhileAlive(flow->OnLevelCompleted, [this](int level) { OnLevelCompleted(level); });
}

void MemoryWallController::OnStart() {
    // A level can be completed as play is entered, and its picture must not be cut short.
    if (!wallView || !wallView->IsPlayingUnlockAnimation()) ApplyVisualState();
}

void MemoryWallController::ReloadAfterEraseProgress() {
    _state.Load();
    ApplyVisualState();
}

void MemoryWallController::OnLevelCompleted(int level) {
    const int slot = _state.TryUnlock(level);
    // Queued before ApplyVisualState, whose last step flushes the queue.
    if (wallView) wallView->QueueSlotUnlock(slot);
    ApplyVisualState();
}

void MemoryWallController::ApplyVisualState() const {
    SetActive(deskLamp, _state.DeskLampEnabled());
    SetActive(frameWithLightBulbs, _state.FrameLightsEnabled());
    if (wallView) wallView->FlushPendingAnimations(_state);
}

}  // namespace Zarnel2::Runtime
