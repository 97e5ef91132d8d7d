/*
 * Plays in a whole shop and compares the progress in play with the record in storage. The helpers
 * reduce both to level, hearts and combo streak, so one comparison covers all three. The tests go
 * through the moments at which progress is stored: on entry, with a heart, on leaving, on a
 * restart and on erasing.
 */
#include <gtest/gtest.h>

#include "Domain/MemoryWallState.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

using Domain::GameSaveData;
using Domain::MemoryWallState;
using Progress = std::tuple<int, int, int>;

Progress Stored(const Shop& shop) {
    const GameSaveData record = shop.StoredRecord();
    return {record.currentLevel, record.heartsInCurrentLevel, record.comboStreak};
}

Progress InPlay() {
    return {Shop::Level(), Shop::Hearts(), Shop::Flow().ComboStreak()};
}

void Resume(Shop& shop, const GameSaveData& record) {
    // Quitting stores the current progress, so it has to come before the new record or it would
    // overwrite it.
    shop.Quit();
    shop.StoreRecord(record);
    shop.Launch();
    shop.EnterPlay();
}

TEST(Saving, ARecordIsAppliedWithinTheRules) {
    // A streak of 6 is not kept at level 3, and level 120 is brought down to 110. The corrected
    // values must reach storage too.
    const std::pair<GameSaveData, Progress> cases[] = {
        {{.currentLevel = 20, .heartsInCurrentLevel = 3, .comboStreak = 7}, {20, 3, 7}},
        {{.currentLevel = 3, .heartsInCurrentLevel = 1, .comboStreak = 6}, {3, 1, 0}},
        {{.currentLevel = 120}, {110, 0, 0}},
    };
    Shop shop = Shop::AtLevel(1);
    for (const auto& [record, expected] : cases) {
        Resume(shop, record);
        EXPECT_EQ(InPlay(), expected);
        EXPECT_EQ(Stored(shop), expected);
    }
}

TEST(Saving, EveryHeartIsStoredAsItIsWon) {
    Shop shop = Shop::AtLevel(12, 2);
    shop.TakeAnyOrder();
    shop.Serve();
    shop.WaitUntil([&] { return shop.Hearts() == 3; });
    EXPECT_EQ(Stored(shop), Progress(12, 3, 1));
}

TEST(Saving, WhatNoHeartRecordsIsStoredHoweverThePlayerGoes) {
    const std::function<void(Shop&)> departures[] = {
        [](Shop& shop) { shop.GetApp().SetPaused(true); },
        [](Shop& shop) { shop.GetApp().SetFocused(false); },
        [](Shop& shop) { shop.Quit(); },
        [](Shop& shop) { shop.LeaveForMenu(); },
    };
    for (const auto& depart : departures) {
        // Each departure gets its own shop, so a save made by one cannot pass for the next.
        Shop shop = Shop::AtLevel(12, 2);
        // Changes the streak without winning a heart, so nothing but the departure can store the
        // 4.
        shop.Flow().SetComboStreakFromSave(4);
        depart(shop);
        EXPECT_EQ(Stored(shop), Progress(12, 2, 4));
    }
}

TEST(Saving, ALevelLeftDuringItsWalkOffIsCompletedOnceOnEntry) {
    for (const bool quits : {false, true}) {
        Shop shop = Shop::AtLevel(9, 5);
        shop.TakeAnyOrder();
        shop.Serve();
        // The sixth heart has won level 9, but the move to level 10 is still under way when the
        // player leaves.
        shop.WaitUntil([&] { return shop.Flow().IsLevelTransitionExitInProgress(); });
        quits ? shop.Launch() : shop.LeaveForMenu();
        // The record still names level 9 with all its hearts, which is what lets the next entry
        // complete it.
        ASSERT_EQ(Stored(shop), Progress(9, 6, 1));

        shop.EnterPlay();
        shop.Wait(5s);
        EXPECT_EQ(InPlay(), Progress(10, 0, 1));
        EXPECT_EQ(Stored(shop), InPlay());
        // Completion must be neither lost nor counted twice, and the memory wall must learn of
        // level 9.
        EXPECT_EQ(shop.TimesReported("level_complete"), 1);
        EXPECT_EQ(Preferences::GetInt(MemoryWallState::KeyHighestLevel), 9);
        EXPECT_NO_THROW(shop.TakeAnyOrder());
    }
}

TEST(Saving, ARestartGoesBackToTheLastMilestone) {
    Shop shop = Shop::AtLevel(37, 4);
    shop.Tap("PauseButton");
    shop.Tap("RestartButton");
    EXPECT_EQ(InPlay(), Progress(30, 0, 0));
    EXPECT_EQ(Stored(shop), InPlay());
    // The restart is chosen from the pause menu, so time has to run at full speed again.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Erasing, ItAsksFirstAndThenKeepsOnlyTheSettings) {
    const PreferenceValues kept{{"settings_sound_enabled", 0},
                                {"lang_code", "ja"},
                                {"zarn_emotion_rollout_hint_21", 1},
                                {"zarn_analytics_first_open_logged", 1}};
    Shop shop = Shop::AtLevel(1, 0, [&](Shop& it) {
        // Both groups are stored before play. Only the second, the progress, may disappear.
        it.storage.stored.insert(kept.begin(), kept.end());
        it.storage.stored.insert({{"memory_highest_level", 29}, {"zarn_first_customer_ever_selected", 1}});
    });
    Resume(shop,
           {.currentLevel = 30, .heartsInCurrentLevel = 2, .comboStreak = 8, .shopName = "Mo", .signStyleIndex = 1});
    shop.TapEach({"PauseButton", "SettingsButton", "EraseButton", "EraseCancelButton"});
    // Cancelling must leave the record as it was.
    EXPECT_EQ(Stored(shop), Progress(30, 2, 8));

    shop.Tap("EraseButton");
    shop.Tap("EraseConfirmButton");
    EXPECT_EQ(InPlay(), Progress(1, 0, 0));
    EXPECT_EQ(Stored(shop), InPlay());
    EXPECT_EQ(shop.StoredRecord().shopName, "");
    EXPECT_EQ(shop.StoredRecord().signStyleIndex, 0);
    PreferenceValues rest = shop.storage.stored;
    // The new game has its own record. With that set aside, comparing the whole map finds both a
    // leftover and a lost setting.
    rest.erase("zarn_save");
    EXPECT_EQ(rest, kept);
    // The pause menu must still work after erasing, so the player can go straight on.
    EXPECT_NO_THROW(shop.Tap("ResumeButton"));
}

}  // namespace
}  // namespace Zarnel2::Testing
