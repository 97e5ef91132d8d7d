// How one tutorial popup is laid out: a row of the overlay's table.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Scene/Node.h"

namespace Zarnel2::UI {

enum class TutorialStepPresentationMode { FullMask, TextOnlyWithMask, TextOnlyNoDimming };

/// Names a node that may be a different one each time, or none: "the bubble of whoever is being served".
using Locator = std::function<Ref<Node>()>;

inline Locator Always(Node& node) {
    return [fixed = Ref<Node>(node)] { return fixed; };
}

struct TutorialFocusStepSettings {
    /// What the hole is cut over. Without one, the overlay's fallback target.
    Locator FocusTarget;
    /// 0 or less: derived from the target's size.
    float HoleRadiusPixels = 0;
    bool ShowHand = false;
    bool BringCupCanvasAboveOverlay = false;
    bool CutoutTopCenterOfTarget = false;
    float ExtraTextOffsetYPixels = 0;
    TutorialStepPresentationMode PresentationMode = TutorialStepPresentationMode::FullMask;
    bool DismissOnAnyTap = false;
    /// Not acted on: no popup closes by the clock.
    float HintAutoCloseSeconds = 0;

    // One hole is not enough to follow an instruction such as "drag what the order shows from the tray to the cup".

    /// Left undimmed besides the hole.
    std::vector<Locator> KeptLit;
    /// Touches and drops on these pass through the dimming.
    std::vector<Locator> KeptTouchable;
    /// Active while this row's text is shown.
    Ref<Node> Illustration;
};

}  // namespace Zarnel2::UI
