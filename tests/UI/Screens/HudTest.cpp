/*
 * Checks the counters at the top of the shop and the combo picture, by changing hearts and raising
 * milestones directly instead of serving orders.
 */
#include <gtest/gtest.h>

#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

TEST(Hud, ItShowsHeartsAndLevelAndBouncesOnlyAboveTheMostHeartsSoFar) {
    Shop shop = Shop::AtLevel(12, 2);
    EXPECT_EQ(shop.TextOf("HeartCounter"), "2/7");
    EXPECT_EQ(shop.TextOf("LevelCounter"), "12/110");

    // From 2 hearts the changes lead to 3, 2, 3 and 4. The second 3 merely equals the most so far
    // and stays still, while the 4 passes it and bounces.
    for (const auto& [change, bounces] : {std::pair{1, true}, {-1, false}, {1, false}, {1, true}}) {
        shop.Flow().Hearts().Add(change);
        shop.Wait(0.1s);
        EXPECT_EQ(shop.Find("HeartCounter").scale > 1, bounces) << shop.Hearts();
        shop.Wait(0.3s);
    }
    EXPECT_EQ(shop.TextOf("HeartCounter"), "4/7");
}

TEST(Hud, EachComboMilestoneShowsItsPictureAndGoesEvenInAPause) {
    Shop shop = Shop::AtLevel(12);
    shop.Tap("PauseButton");
    // A combo of 35 has no picture of its own and shows that of 25.
    for (const auto& [combo, picture] : {std::pair{5, "ui/combo_5"}, {20, "ui/combo_20"}, {35, "ui/combo_25"}}) {
        shop.Flow().OnComboMilestone.Raise(combo);
        shop.Wait(0.5s);
        EXPECT_TRUE(shop.IsShown("ComboPopup"));
        EXPECT_EQ(shop.SpriteOf("ComboPopup"), picture);
    }
    // By now 2.2 seconds have passed since the last milestone, so its picture is gone, and 7
    // brings no new one.
    shop.Wait(1.7s);
    shop.Flow().OnComboMilestone.Raise(7);
    EXPECT_FALSE(shop.TryFind("ComboPopup"));
}

TEST(Hud, AComboPictureDoesNotOutlastAVisitToTheMenu) {
    Shop shop = Shop::AtLevel(12);
    shop.Flow().OnComboMilestone.Raise(5);
    shop.Wait(0.5s);
    shop.LeaveForMenu();
    shop.EnterPlay();
    EXPECT_FALSE(shop.IsShown("ComboPopup"));
}

}  // namespace
}  // namespace Zarnel2::Testing
