// Switches whole screens, and shows or hides one popup at a time with a fade and a zoom, on real time.
#pragma once

#include "Engine/Scene/Node.h"

namespace Zarnel2::UI {

class ScreenPopupManager : public Component {
public:
    using Callback = std::function<void()>;

    float popupShowDuration = 0.25f;
    float popupHideDuration = 0.2f;
    float popupZoomFrom = 0.92f;
    float popupZoomTo = 1;

    static void ShowScreen(const Ref<Node>& screenRoot) { SetActive(screenRoot, true); }
    static void HideScreen(const Ref<Node>& screenRoot) { SetActive(screenRoot, false); }
    static void SwitchToScreen(const Ref<Node>& activeScreen, const std::vector<Ref<Node>>& otherScreens);

    // Either one abandons a running animation where it stands, and its callback with it.
    void ShowPopup(Ref<Node> popupRoot, Callback onComplete = {});
    void HidePopup(Ref<Node> popupRoot, Callback onComplete = {});

private:
    Routine CoShow(Ref<Node> popupRoot, Callback onComplete);
    Routine CoHide(Ref<Node> popupRoot, Callback onComplete);

    RoutineHandle _popupCo;
};

}  // namespace Zarnel2::UI
