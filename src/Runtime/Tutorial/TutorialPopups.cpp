/*
 * Turns a step into a row of the overlay, its text keys and a callback that stores the step as
 * seen. TryShowStep and TryShowL1 go through PrepareMask, which refuses while game time is
 * stopped; a false result leaves the caller free to ask again later. ShowingTutorialStep() is
 * shared state that they set and that closing or discarding sets back to 0.
 */
#include "Runtime/Tutorial/TutorialPopups.h"

#include "Engine/Core/Time.h"

namespace Zarnel2::Runtime {
namespace {

struct L1Popup {
    int row;
    std::string_view key;
};

/// In the order of L1Substep.
constexpr L1Popup L1Popups[] = {{TutorialRow::TwoSides, "teaching_level_1_two_sides"},
                                {TutorialRow::Noodle, "teaching_level_1_noodle"},
                                {TutorialRow::Season, "teaching_level_1_season"},
                                {TutorialRow::Serve, "teaching_level_1_serve"},
                                {TutorialRow::Flex, "teaching_level_1_flex"}};

// Captures the id by value, since the callback may run after the call that showed the popup has
// returned.
auto MarkSeen(int stepId) {
    return [stepId] { TutorialStepStore::SetStepSeen(stepId); };
}

}  // namespace

// Practice and Flavor share one row. An id without a case is used as the row itself, but never
// below 1: -3 gives 1.
int TutorialPopups::StepIdToSequential(int stepId) {
    switch (stepId) {
        case TutorialStep::Candy: return TutorialRow::Candy;
        case TutorialStep::Practice:
        case TutorialStep::Flavor: return TutorialRow::Flavor;
        case TutorialStep::Mix: return TutorialRow::Mix;
        case TutorialStep::Bench: return TutorialRow::Bench;
        case TutorialStep::Wrapper: return TutorialRow::Wrapper;
        case TutorialStep::Topping: return TutorialRow::Topping;
        default: return std::max(stepId, 1);
    }
}

bool TutorialPopups::TryShowStep(int stepId, std::string_view line1Key, std::string_view line2Key,
                                 bool markAsSeenWhenShown, Ref<Node> dynamicTarget) const {
    // Seen steps are turned away first, so that they do not wake the overlay.
    if (HasSeenStep(stepId) || !PrepareMask()) return false;
    const int row = StepIdToSequential(stepId);
    if (dynamicTarget) {
        focusMask->ShowWithContentTarget(dynamicTarget, line1Key, line2Key, MarkSeen(stepId), -1,
                                         stepId == TutorialStep::Flavor, row, true);
    } else {
        focusMask->ShowWithContent(row, line1Key, line2Key, MarkSeen(stepId), true);
    }
    ShowingTutorialStep() = stepId;
    if (markAsSeenWhenShown) SetStepSeen(stepId);
    return true;
}

bool TutorialPopups::TryShowL1(L1Substep substep) const {
    if (HasSeenL1(substep) || !PrepareMask()) return false;
    // The substep's number is the index, so a new substep needs its entry at the same place in
    // L1Popups.
    const L1Popup& popup = L1Popups[static_cast<int>(substep)];
    const auto markSeen = [substep] { MarkL1Seen(substep); };
    focusMask->ShowWithContent(popup.row, popup.key, "", markSeen, true);
    // These popups share one step id, so the overlay's row is what tells them apart.
    ShowingTutorialStep() = TutorialStep::FirstOrder;
    return true;
}

void TutorialPopups::ShowTextOnlyStep(int stepId, std::string_view key) const {
    // Without an overlay nothing is stored, so the step stays unseen.
    if (!focusMask) return;
    focusMask->ShowTextOnlyContent(StepIdToSequential(stepId), key, "", MarkSeen(stepId), TextAnchor(), true, true);
    SetStepSeen(stepId);
}

void TutorialPopups::HideTutorialMask(bool instant) const {
    ShowingTutorialStep() = 0;
    if (focusMask) focusMask->Hide(instant);
}

void TutorialPopups::DiscardPopup(bool instant) const {
    ShowingTutorialStep() = 0;
    if (focusMask) focusMask->Discard(instant);
}

void TutorialPopups::RefreshMaskRuntimeSlotFallback() const {
    if (focusMask && queue) focusMask->SetRuntimeStepTargetFallback(queue->GetSlotRect(0));
}

void TutorialPopups::EnsureTutorialMaskVisible() const {
    if (focusMask) focusMask->GetNode().ActivateWithAncestors();
}

bool TutorialPopups::PrepareMask() const {
    if (!focusMask || Time::Scale() <= 0) return false;
    // Slot 0 is looked up anew before a popup, as the fallback target.
    RefreshMaskRuntimeSlotFallback();
    EnsureTutorialMaskVisible();
    return true;
}

Ref<Node> TutorialPopups::TextAnchor() const {
    if (l5MixTextAnchor || !queue) return l5MixTextAnchor;
    const Ref<Node> container = queue->GetQueueContainerRect();
    return container ? container : queue->GetSlotRect(0);
}

}  // namespace Zarnel2::Runtime
