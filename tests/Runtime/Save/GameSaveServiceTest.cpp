/*
 * Launches the save service on prepared records and checks both the data in memory and the text
 * left in storage. The service loads as it starts, so a record has to be stored before the launch,
 * and a second launch in a test acts as a restart over the same storage. A record that cannot be
 * fully read must survive: it is copied aside before a save may replace it. The failure switches
 * of the storage show what happens when a copy or a write is refused.
 */
#include <gmock/gmock.h>

#include "Runtime/Save/GameSaveService.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using Domain::GameSaveData;
using Runtime::GameSaveService;

struct SavedGame : testing::Test, HeadlessHost {
    GameSaveService& Launch() {
        Start([](Node& root) { root.AddChild("Save").Add<GameSaveService>(); });
        return *GameSaveService::Instance();
    }

    GameSaveService& LaunchWith(std::string record) {
        storage.stored["zarn_save"] = record;
        return Launch();
    }

    // Throws when there is no record or it is not text, which fails the test.
    std::string Stored() const { return std::get<std::string>(storage.stored.at("zarn_save")); }
};

TEST_F(SavedGame, IsStoredAsCompactJsonAndComesBackAfterARestart) {
    GameSaveService& service = Launch();
    // A launch without a record does not write one.
    EXPECT_EQ(storage.writes, 0);
    const GameSaveData record{3, 20, 4, 7, "麺 \"Ya\"", 1, 2, true};
    service.Data() = record;
    service.Save();
    EXPECT_EQ(Stored(), R"({"version":3,"currentLevel":20,"heartsInCurrentLevel":4,"comboStreak":7,)"
                        R"("shopName":"麺 \"Ya\"","signStyleIndex":1,"floorTileIndex":2,"reviewPromptSeen":true})");
    EXPECT_EQ(Launch().Data(), record);
}

TEST_F(SavedGame, AnotherVersionIsMigratedAndWrittenBack) {
    // Migration from version 2 turns the negative streak into 0 and drops the unknown field. A
    // record with a higher version keeps its streak of -3, so that repair belongs to older records
    // only.
    EXPECT_EQ(LaunchWith(R"({"version":2,"currentLevel":9,"comboStreak":-3,"coins":5})").Data(),
              GameSaveData{.currentLevel = 9});
    EXPECT_THAT(Stored(), testing::StartsWith(R"({"version":3,"currentLevel":9,)"));
    EXPECT_EQ(LaunchWith(R"({"version":7,"comboStreak":-3})").Data(), GameSaveData{.comboStreak = -3});
}

TEST_F(SavedGame, AnUnreadableRecordStartsAFreshGameAndIsKeptAsideBeforeASaveReplacesIt) {
    // Nothing at all, a cut-off object, valid JSON that is not an object, and a number too large
    // for a double.
    for (const std::string text : {"", R"({"version":3,"currentLevel":57,)", "null", "[3,20]", "1e999"}) {
        // Messages of the previous pass would otherwise satisfy the checks below.
        log.clear();
        EXPECT_EQ(LaunchWith(text).Data(), GameSaveData{}) << text;
        const std::string aside = "zarn_save.damaged-1";
        EXPECT_TRUE(Logged("[GameSave] Load failed: ") && Logged("kept as " + aside)) << text;
        // Loading alone leaves the bad record where it is.
        EXPECT_EQ(Stored(), text);
        // Loading the same bad record twice must still end in a single copy.
        GameSaveService::Instance()->Load();  // as play is entered
        GameSaveService::Instance()->Save();
        EXPECT_EQ(storage.keptAside, (std::map<std::string, std::string>{{aside, text}})) << text;
        EXPECT_EQ(LaunchWith(Stored()).Data(), GameSaveData{});
        // The next pass expects exactly one copy, under the same name.
        storage.keptAside.clear();
    }
}

TEST_F(SavedGame, AnUnreadableRecordThatCannotBeKeptAsideIsNotSavedOver) {
    const std::string text = R"({"currentLevel":57)";
    storage.canKeepAside = false;
    LaunchWith(text).Save();
    EXPECT_TRUE(Logged("could not be kept aside (there is no room), so nothing is saved over it"));
    EXPECT_TRUE(Logged("[GameSave] Save failed: there is no room"));
    EXPECT_EQ(Stored(), text);

    storage.canKeepAside = true;
    // The refused save did not give up the record: the next one tries the copy again, and only
    // then writes level 2.
    GameSaveService::FlushProgressToPreferences(2, 1);
    EXPECT_EQ(storage.keptAside.at("zarn_save.damaged-1"), text);
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("currentLevel":2,)"));
}

TEST_F(SavedGame, OneBadFieldCostsThePlayerNothingElseAndIsKeptAsideBeforeASaveReplacesIt) {
    // Wrong types come first, then numbers just outside an int on either side, the largest
    // unsigned 64-bit value, and one beyond a double.
    for (const std::string bad :
         {"\"7\"", "null", "true", "1.5", "[1]", "2147483648", "-2147483649", "18446744073709551615", "-1e999"}) {
        const std::string text =
            R"({"comboStreak":)" + bad + R"(,"shopName":4,"reviewPromptSeen":1,"currentLevel":42})";
        log.clear();
        storage.keptAside.clear();
        GameSaveService& service = LaunchWith(text);
        EXPECT_EQ(service.Data(), GameSaveData{.currentLevel = 42}) << bad;
        EXPECT_TRUE(Logged("[GameSave] Fields that cannot be read take their defaults (comboStreak, shopName, "
                           "reviewPromptSeen)") &&
                    Logged("kept as zarn_save.damaged-1"))
            << bad;
        service.Save();
        EXPECT_EQ(storage.keptAside, (std::map<std::string, std::string>{{"zarn_save.damaged-1", text}})) << bad;
    }
    log.clear();
    LaunchWith(R"({"currentLevel":42,"coins":5})").Save();
    EXPECT_TRUE(log.empty());
    // The one copy is from the last pass above. An unknown field is not damage, so this save adds
    // none.
    EXPECT_THAT(storage.keptAside, testing::SizeIs(1));
}

TEST_F(SavedGame, ADeeplyNestedFieldDoesNotOverflowTheStack) {
    // A reader that calls itself for each bracket would need 100,000 nested calls. The fields
    // behind the nest show that it is skipped to exactly its end.
    const std::string nest = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ(LaunchWith(R"({"a":)" + nest + R"(,"b":1,"c":2,"currentLevel":42})").Data().currentLevel, 42);
}

TEST_F(SavedGame, AFailedWriteIsAWarningAndTheRecordStays) {
    GameSaveService& service = Launch();
    // Set after the launch, so that only the write fails. The new level stays in memory.
    storage.failing = true;
    GameSaveService::FlushProgressToPreferences(12, 3);
    EXPECT_TRUE(Logged("[GameSave] Save failed: the disk is full"));
    EXPECT_EQ(service.Data().currentLevel, 12);
}

TEST_F(SavedGame, ProgressCanBeFlushedWithoutAServiceAndASecondServiceRemovesItself) {
    storage.stored["zarn_save"] = R"({"shopName":"Ya","comboStreak":6})";
    Start();
    // With no service running, the stored record itself is updated, and its name and streak of 6
    // must come through.
    GameSaveService::FlushProgressToPreferences(12, 3);
    GameSaveService& service = Launch();
    EXPECT_EQ(service.Data(), (GameSaveData{3, 12, 3, 6, "Ya"}));

    Scene::Root().AddChild("Second").Add<GameSaveService>();
    // The second service is gone after a step, together with its node.
    Step();
    EXPECT_FALSE(Scene::Root().Find("Second"));
    EXPECT_EQ(GameSaveService::Instance().Get(), &service);
}

TEST_F(SavedGame, KnowsItsMilestoneAndWhetherTheLastLevelIsWon) {
    // A level below 1 counts as the first milestone, and one between two milestones takes the
    // lower: 50 gives 40.
    for (const auto& [level, milestone] : {std::pair{-4, 1}, {9, 1}, {10, 10}, {50, 40}, {250, 100}}) {
        EXPECT_EQ(GameSaveService::GetLastUnlockedMilestone(level), milestone);
    }
    const Runtime::ZarnConfigSO config;
    GameSaveService& service = LaunchWith(R"({"currentLevel":120,"heartsInCurrentLevel":14})");
    GameSaveService::ClampDataCurrentLevelToMaxLevel(&config);
    // The clamped level is written at once, without a call to Save.
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("currentLevel":110)"));
    // The end needs both the last level, 110, and 15 hearts: 14 hearts are too few, and so is
    // level 109 with 15.
    EXPECT_FALSE(GameSaveService::ShouldShowEndgameFinishedPopupForSave(&config));
    service.Data().heartsInCurrentLevel = 15;
    EXPECT_TRUE(GameSaveService::ShouldShowEndgameFinishedPopupForSave(&config));
    service.Data().currentLevel = 109;
    EXPECT_FALSE(GameSaveService::ShouldShowEndgameFinishedPopupForSave(&config));
}

}  // namespace

}  // namespace Zarnel2::Testing
