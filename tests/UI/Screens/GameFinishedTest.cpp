/*
 * Checks when the popup for the finished game appears and what takes it away. Each shop starts at
 * level 110 or the one before it, with its hearts at the target or one short, so that one order or
 * none is enough to win.
 */
#include <gtest/gtest.h>

#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

constexpr int LastLevel = 110;
constexpr int LastTarget = 15;

TEST(GameFinished, WinningTheLastLevelShowsItOnEveryEntryUntilAReplay) {
    // With 14 of 15 hearts, a single served order wins the level.
    Shop shop = Shop::AtLevel(LastLevel, LastTarget - 1);
    EXPECT_FALSE(shop.IsShown("FinishedPopup"));
    shop.TakeAnyOrder();
    shop.Serve();
    shop.WaitUntil([&] { return shop.IsShown("FinishedPopup"); });
    EXPECT_EQ(shop.TextOf("ReplayButton"), "Replay last level");
    shop.Tap("ContinueButton");

    shop.EnterPlay();
    // Long enough for the patience of a customer left in the shop to run out, which would cost a
    // heart.
    shop.Wait(100s);
    EXPECT_EQ(shop.Hearts(), LastTarget) << "a customer stayed behind, and gave up";
    shop.Tap("ReplayButton");
    EXPECT_FALSE(shop.IsShown("FinishedPopup"));
    EXPECT_EQ(shop.StoredRecord().currentLevel, LastLevel);
    EXPECT_EQ(shop.StoredRecord().heartsInCurrentLevel, 0);
    // The popup has been shown twice by now, but the level was completed once.
    EXPECT_EQ(shop.TimesReported("level_complete"), 1);
    EXPECT_NO_THROW(shop.TakeAnyOrder());
}

TEST(GameFinished, TheLevelBeforeTheLastDoesNotShowIt) {
    // The stored 15 hearts already complete level 109, so the shop opens on 110.
    Shop shop = Shop::AtLevel(LastLevel - 1, LastTarget);
    EXPECT_EQ(shop.Level(), LastLevel);
    EXPECT_FALSE(shop.IsShown("FinishedPopup"));
}

TEST(GameFinished, AnEraseOrARestartHidesIt) {
    const std::vector<const char*> routes[] = {{"RestartButton"},
                                               {"SettingsButton", "EraseButton", "EraseConfirmButton"}};
    for (const auto& route : routes) {
        Shop shop = Shop::AtLevel(LastLevel, LastTarget);
        ASSERT_TRUE(shop.IsShown("FinishedPopup"));
        shop.PressEscape();
        for (const char* button : route) shop.Tap(button);
        EXPECT_FALSE(shop.IsShown("FinishedPopup")) << route.back();
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
