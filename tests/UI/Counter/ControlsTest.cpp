/*
 * Exercises the counter's buttons and debug panel in three ways: by taps on the fixture's counter,
 * by building a ButtonCall directly, and in the whole shipped game. The effects are read back from
 * the order flow, the stored data and the scene.
 */
#include "Runtime/Save/TutorialStepStore.h"
#include "Support/Shop.h"
#include "UI/Counter/ButtonCall.h"
#include "UI/Counter/CounterFixture.h"

namespace Zarnel2::Testing {
namespace {

using Controls = CounterFixture;
using Action = UI::ButtonCall::ActionType;

TEST_F(Controls, TappingAHalfSelectsItForThePanelsIngredients) {
    EXPECT_FALSE(TryFind("NewOrderButton"));
    Tap("DebugButton");
    Tap("NewOrderButton");
    Tap("CupRight");
    // Selecting the right half enlarges its highlight and hides the left one; soy stays locked
    // because there is no noodle in the cup yet.
    EXPECT_FALSE(IsShown("LeftHighlight"));
    EXPECT_GT(Find("RightHighlight").scale, 1);
    EXPECT_FALSE(Find("Tap_season_soy").interactable);

    Tap("Tap_noodle_udon");
    Tap("Tap_season_soy");
    EXPECT_EQ(flow->Cup(), (Domain::CupAssemblyState{.NoodleRight = Ids::Udon, .SeasoningRight = Ids::Soy}));
    EXPECT_EQ(TextOf("RightDebugText"), Ids::Udon);
    Tap("ClearCupButton");
    EXPECT_FALSE(flow->HasAnyNoodlePlaced());
}

TEST_F(Controls, ALevelJumpNeedsAWholeNumber) {
    // Blanks around the number and a single sign are accepted, and -3 is raised to level 1. The
    // refused values leave the level at 12. 4294967298 is 2^32 + 2, which would pass as level 2 if
    // it were cut to 32 bits.
    const std::pair<const char*, int> cases[] = {{" 24\t", 24}, {"+7", 7},  {"-3", 1},   {"", 12},
                                                 {"  ", 12},    {"2x", 12}, {"+-2", 12}, {"4294967298", 12}};
    for (const auto& [value, level] : cases) {
        flow->DebugSetLevel(12);
        UI::ButtonCall(flow, Action::RestartToLevel, value).Call();
        EXPECT_EQ(flow->CurrentLevel(), level) << value;
    }
}

TEST_F(Controls, OnlyTheTutorialResetWorksWithoutAFlow) {
    UI::ButtonCall({}, Action::NewOrder).Call();
    EXPECT_TRUE(Logged("Flow is NULL"));

    // Puts something in storage, so that finding it empty below proves the reset cleared it.
    Runtime::TutorialStepStore::SetStepSeen(2);
    const Ref<Node> oldCup = Find("Cup");
    UI::ButtonCall({}, Action::DebugResetTutorial).Call();
    EXPECT_TRUE(storage.stored.empty());
    Step();
    // The reference turns false when its node is destroyed, which shows that the step after the
    // call replaced the scene.
    EXPECT_FALSE(oldCup);
    EXPECT_TRUE(Runtime::TutorialStepStore::DebugResetTutorialOnNextLoad());
}

TEST_F(Controls, TheReplayListOpensAtTheLastMilestoneAndRestartsAtAnother) {
    flow->DebugSetLevel(35);
    Tap("DebugButton");
    // Level 35 falls back to the milestone at 30 for the caption, but opening the panel must not
    // change the level itself.
    EXPECT_EQ(TextOf("ReplayDropdown/Caption"), "Level 30");
    EXPECT_EQ(flow->CurrentLevel(), 35);
    Tap("ReplayDropdown");
    Tap("Option1");
    EXPECT_EQ(flow->CurrentLevel(), 10);
}

TEST(ControlsInTheShop, TheTutorialResetLeavesNothingOfTheGameThatWasBeingPlayed) {
    // The debug option is set in the setup because that runs before the game starts.
    Shop shop = Shop::AtLevel(12, 1, [](Shop& it) { it.sceneOptions.debug = true; });
    shop.Tap("DebugButton");
    shop.Tap("ResetTutorialButton");
    EXPECT_TRUE(shop.storage.stored.empty());
    shop.EnterPlay();
    EXPECT_EQ(shop.Level(), 1);
    EXPECT_EQ(shop.Hearts(), 0);
    EXPECT_FALSE(Runtime::TutorialStepStore::HasSeenStep(2));
}

}  // namespace
}  // namespace Zarnel2::Testing
