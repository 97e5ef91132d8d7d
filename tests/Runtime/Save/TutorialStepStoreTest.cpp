/*
 * Marks tutorial steps and checks which keys reach storage and which events reach analytics. Both
 * are recorded by the headless host, so a test can tell a mark that is reported from one that is
 * made quietly.
 */
#include <gmock/gmock.h>

#include "Runtime/Analytics/AnalyticsGateway.h"
#include "Runtime/Save/TutorialStepStore.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using Store = Runtime::TutorialStepStore;
using testing::ElementsAre;
using testing::Key;

struct TutorialSteps : testing::Test, HeadlessHost {
    TutorialSteps() {
        Start();
        Runtime::AnalyticsGateway::Open();
    }
};

TEST_F(TutorialSteps, AMarkIsStoredAtOnceAndReportedEveryTime) {
    // Steps 0 and 31 are out of range and leave neither key nor event. The repeated 2 keeps one
    // key but is reported twice.
    for (const int step : {0, 2, 2, 31}) Store::SetStepSeen(step);
    Store::MarkL1Seen(Runtime::L1Substep::Flex);
    Store::SetL1Skipped();
    EXPECT_THAT(storage.stored, ElementsAre(Key("zarn_tutorial_l1_flex"), Key("zarn_tutorial_l1_skipped"),
                                            Key("zarn_tutorial_step_2")));
    EXPECT_THAT(analytics.EventNames(),
                ElementsAre("tutorial_step_complete", "tutorial_step_complete", "tutorial_l1_substep_complete"));
    // Skipping finishes the first level's tutorial without marking it as completed, and it sends
    // no event.
    EXPECT_TRUE(Store::IsL1TutorialComplete());
    EXPECT_FALSE(Store::HasL1Complete());
}

TEST_F(TutorialSteps, AJumpQuietlyMarksTheLevelsBelowAndAResetWipesOnlyTheTutorial) {
    Store::MarkTutorialCompletedForLevelsBelow(1);
    EXPECT_TRUE(storage.stored.empty());
    Store::MarkTutorialCompletedForLevelsBelow(8);
    // Step 6 stays open although 7 is marked, so the steps do not simply follow the level order.
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(Store::HasSeenStep(step), step <= 5 || step == 7) << step;
    EXPECT_TRUE(Store::HasL1Complete());
    EXPECT_TRUE(analytics.lines.empty());

    Store::SetL1Skipped();
    // The first two keys belong to the tutorial and go with the reset, while the language choice
    // must stay.
    for (const char* key : {"zarn_tutorial_first_wrapper_done", "zarn_tutorial_first_topping_done", "lang_user_set"}) {
        Preferences::SetInt(key, 1);
    }
    Store::DebugResetAllTutorialSteps();
    EXPECT_THAT(storage.stored, ElementsAre(Key("lang_user_set")));
}

}  // namespace

}  // namespace Zarnel2::Testing
