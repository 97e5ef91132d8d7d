// Remembers which tutorial steps the player has been through. It knows no popup, and needs no controller in the scene.
#pragma once

namespace Zarnel2::Runtime {

/// Each step is named for its lesson and numbered for the level that teaches it. All but `Practice` have a popup.
namespace TutorialStep {
enum : int { FirstOrder = 1, Candy = 2, Practice = 3, Flavor = 4, Mix = 5, Bench = 7, Wrapper = 8, Topping = 10 };
}

/// The popups that follow step 1 on the first level.
enum class L1Substep { TwoSides, Noodle, Season, Serve, Flex };

class TutorialStepStore {
public:
    // Steps run from 1 to 30; any other is never seen.
    static bool HasSeenStep(int step);
    /// Reported every time, seen before or not.
    static void SetStepSeen(int step);

    static bool HasSeenL1(L1Substep substep);
    static void MarkL1Seen(L1Substep substep);
    /// The same without the report.
    static void StoreL1Seen(L1Substep substep);
    /// Forgets step 1 and its substeps, but not that they were skipped.
    static void ResetL1Progress();
    /// The last of the first level's popups has been closed.
    static bool IsL1TutorialComplete() { return HasSeenL1(L1Substep::Flex); }
    /// Step 1 and every one of its substeps.
    static bool HasL1Complete();
    // The first level's popups are silenced for good.
    static bool HasL1Skipped();
    static void SetL1Skipped();

    /// For a jump to `level`. Reports nothing.
    static void MarkTutorialCompletedForLevelsBelow(int level);
    /// The order generator's first-order guarantees go too.
    static void DebugResetAllTutorialSteps();

    // These outlive a scene reload, but are not stored.

    /// Asks the next tutorial controller that starts to wipe the tutorial.
    static bool& DebugResetTutorialOnNextLoad();
    static bool IsShowingStep(int step) { return step == ShowingTutorialStep(); }

protected:
    /// The step of the popup on screen, or 0.
    static int& ShowingTutorialStep();
};

}  // namespace Zarnel2::Runtime
