/*
 * Drives the analytics calls against the host's recording service and compares the exact lines
 * that come out. A launch starts the host with the bootstrap, logs one event before the service
 * can hear it, and runs two frames. The recorded lines pile up over repeated launches until a test
 * clears them, which is how a second report of the same event would be noticed. The last test
 * calls the fail reason mapping directly and needs no host.
 */
#include <gmock/gmock.h>

#include "Runtime/Analytics/AnalyticsBootstrap.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using namespace Runtime;
using namespace Runtime::ZarnGameAnalytics;
using Domain::WrongReason;
using testing::ElementsAre;

struct GameAnalytics : testing::Test, HeadlessHost {
    void Launch() {
        Start([](Node& root) { root.AddChild("Analytics").Add<AnalyticsBootstrap>(); });
        LogGameStartFromMenu();  // too early to be heard
        Step();
        Step();
    }

    // Clears what the launch itself recorded, such as first_open, so that a test can list exactly
    // its own lines.
    void LaunchAndForget() {
        Launch();
        analytics.lines.clear();
    }
};

TEST_F(GameAnalytics, FirstOpenWaitsForAWorkingServiceAndIsReportedOnce) {
    analytics.available = false;
    Launch();
    // Asking while the service is unavailable must not use up the single report: the next launch
    // still sends it.
    LogFirstOpenIfNeeded();
    EXPECT_FALSE(AnalyticsBootstrap::IsReady());
    EXPECT_TRUE(Logged("Dependencies not available"));

    analytics.available = true;
    Launch();
    EXPECT_THAT(analytics.EventNames(), ElementsAre("first_open"));
    // Nothing was cleared since the launch before, so a repeated first_open would show up in the
    // list.
    Launch();
    LogShopCustomize();
    EXPECT_THAT(analytics.EventNames(), ElementsAre("first_open", "shop_customize"));
}

TEST_F(GameAnalytics, NumbersAreClampedAndEmptyTextsReplaced) {
    LaunchAndForget();
    const ZarnConfigSO config;
    // One call writes two events. The level name keeps 12000 while the level number is held to
    // 9999; -2 and -3 become 0, 1500 becomes 999, and the empty texts become "unknown" and "none".
    LogLevelFail(12000, "", false, -2, 1500, -3, "", true);
    // The lowest level differs by event: 0 is raised to 1 here, while -1 becomes 0 for the pause.
    LogHeartLost(0, "other", -1, 5);
    LogUiPauseOpen(-1);
    // Without a config no property is written; both property lines come from the call after it.
    RefreshUserProgressProperties(7, nullptr);
    RefreshUserProgressProperties(0, &config);
    EXPECT_THAT(analytics.lines,
                ElementsAre(R"({"event":"level_end","params":{"level_name":"12000","success":0}})",
                            R"({"event":"level_fail","params":{"level_number":9999,"fail_reason":"unknown",)"
                            R"("heart_loss_deferred":0,"hearts_remaining":0,"hearts_target":999,)"
                            R"("combo_before_fail":0,"customer_source":"none"}})",
                            R"({"event":"heart_lost","params":{"level_number":1,"fail_reason":"other"}})",
                            R"({"event":"ui_pause_open","params":{"level_number":0}})",
                            R"({"property":"player_level","value":"1"})",
                            R"({"property":"max_accessible_level","value":"110"})"));
}

TEST_F(GameAnalytics, ATextIsCutToItsSixteenBitUnitsButNeverThroughACharacter) {
    LaunchAndForget();
    // The limit is 40 units and the lead takes 38, leaving room for two. A bowl emoji needs both,
    // so "🍜b" keeps the bowl, while in "b🍜" it would be split and is dropped whole, leaving 39.
    const std::string lead(38, 'a');
    const std::pair<std::string, std::string> tails[] = {{"bcd", "bc"}, {"拉麺屋", "拉麺"}, {"🍜b", "🍜"}, {"b🍜", "b"}};
    for (const auto& [given, kept] : tails) {
        LogTutorialL1SubstepComplete(lead + given);
        EXPECT_THAT(analytics.lines.back(), testing::EndsWith(":\"" + lead + kept + "\"}}"));
    }
}

TEST(FailReason, TheReasonComesBeforeTheMessage) {
    // The message speaks of a timeout, but a given reason decides before the message is looked at.
    EXPECT_EQ(NormalizeFailReason("PP reached 0 (timeout)", WrongReason::WrapperNotSelected), "wrong_wrapper");
    // Without a reason the message decides. "PP reached 0" is matched in any case and inside a
    // longer text, whereas the code "queue_wait_timeout" must match in case too.
    const std::pair<std::string_view, std::string_view> codes[] = {
        {"the pp REACHED 0", "patience_timeout"},
        {"Wrong service type (EatIn vs SealGo)", "wrong_service_type"},
        {"queue_wait_timeout", "queue_wait_timeout"},
        {"Queue_wait_timeout", "other"},
        {"", "other"}};
    for (const auto& [message, code] : codes) EXPECT_EQ(NormalizeFailReason(message, WrongReason::None), code);
}

}  // namespace

}  // namespace Zarnel2::Testing
