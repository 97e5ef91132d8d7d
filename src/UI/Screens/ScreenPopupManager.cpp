/*
 * Switches screens by activating and deactivating nodes, and runs popup animations through one
 * shared routine handle. A popup takes touches only once it has fully appeared, and goes inactive
 * only once it has faded out. The callback comes last, or at once when there is nothing to
 * animate.
 */
#include "UI/Screens/ScreenPopupManager.h"

#include "Engine/Core/Waits.h"

namespace Zarnel2::UI {
namespace {

/// From where the popup stands. It takes no touches on the way.
Routine AnimatePopup(Ref<Node> popup, float toAlpha, float toScale, float duration) {
    // A hide that cuts in at alpha 0.4 fades from 0.4, without a jump.
    const float fromAlpha = popup->alpha, fromScale = popup->scale;
    popup->SetTouchable(false);
    co_await Tween(Clock::Real, duration, Ease::SmoothStep, [&](float f) {
        if (!popup) return;
        popup->alpha = Lerp(fromAlpha, toAlpha, f);
        popup->scale = Lerp(fromScale, toScale, f);
    });
}

}  // namespace

void ScreenPopupManager::SwitchToScreen(const Ref<Node>& activeScreen, const std::vector<Ref<Node>>& otherScreens) {
    for (const Ref<Node>& screen : otherScreens) {
        // The active screen may be in the list too; it is skipped, not switched off and on.
        if (screen != activeScreen) HideScreen(screen);
    }
    ShowScreen(activeScreen);
}

void ScreenPopupManager::ShowPopup(Ref<Node> popupRoot, Callback onComplete) {
    if (popupRoot) {
        RestartRoutine(_popupCo, CoShow(popupRoot, std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

void ScreenPopupManager::HidePopup(Ref<Node> popupRoot, Callback onComplete) {
    // Hiding an inactive popup leaves a running animation of another one alone.
    if (popupRoot && popupRoot->IsActiveSelf()) {
        RestartRoutine(_popupCo, CoHide(popupRoot, std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

Routine ScreenPopupManager::CoShow(Ref<Node> popupRoot, Callback onComplete) {
    // Set before activation, so the popup never flashes up at full size.
    popupRoot->alpha = 0;
    popupRoot->scale = popupZoomFrom;
    popupRoot->SetActive(true);
    co_await AnimatePopup(popupRoot, 1, popupZoomTo, popupShowDuration);
    if (popupRoot) popupRoot->SetTouchable(true);
    if (onComplete) onComplete();
}

Routine ScreenPopupManager::CoHide(Ref<Node> popupRoot, Callback onComplete) {
    co_await AnimatePopup(popupRoot, 0, popupZoomFrom, popupHideDuration);
    HideScreen(popupRoot);
    // Alpha and touch are left for the next CoShow to set.
    if (popupRoot) popupRoot->scale = popupZoomTo;
    if (onComplete) onComplete();
}

}  // namespace Zarnel2::UI
