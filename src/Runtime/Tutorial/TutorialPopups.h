// Puts the tutorial's popups on the overlay and takes them off, and stores each as seen. When is not its business.
#pragma once

#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Save/TutorialStepStore.h"
#include "UI/Tutorial/TutorialFocusMask.h"

namespace Zarnel2::Runtime {

/// The overlay's rows, one for each popup.
namespace TutorialRow {
enum : int { TapCustomer = 1, TwoSides, Noodle, Season, Serve, Flex, Candy, Flavor, Mix, Bench, Wrapper, Topping };
}

class TutorialPopups : public TutorialStepStore {
public:
    Ref<OrderFlowController> flow;
    Ref<QueueCustomersController> queue;
    Ref<UI::TutorialFocusMask> focusMask;
    /// What the popups without dimming stand on. The queue when unset.
    Ref<Node> l5MixTextAnchor;

    static int StepIdToSequential(int stepId);

    /// Refuses while the game stands still, and a step that has been seen. Without a target, the row's is used.
    bool TryShowStep(int stepId, std::string_view line1Key, std::string_view line2Key, bool markAsSeenWhenShown,
                     Ref<Node> dynamicTarget = {}) const;
    /// Refuses likewise.
    bool TryShowL1(L1Substep substep) const;
    /// Never refuses, and stores the step at once.
    void ShowTextOnlyStep(int stepId, std::string_view key) const;

    /// The popup's step is stored as seen.
    void HideTutorialMask(bool instant) const;
    void ClosePopup() const { HideTutorialMask(false); }
    /// Nothing is stored.
    void DiscardPopup(bool instant) const;

    void RefreshMaskRuntimeSlotFallback() const;
    void EnsureTutorialMaskVisible() const;

private:
    bool PrepareMask() const;
    Ref<Node> TextAnchor() const;
};

}  // namespace Zarnel2::Runtime
