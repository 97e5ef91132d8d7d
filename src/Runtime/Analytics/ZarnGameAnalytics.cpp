/*
 * Builds the game's analytics events and hands them to `AnalyticsGateway`, which drops them until
 * it is open. Most numbers are clamped and texts are cut on the way, so an odd value is reported
 * within bounds rather than refused. Where a level starts or ends, the service's standard event
 * can go out beside the game's own. `LogFirstOpenIfNeeded` is the one that keeps state, in a saved
 * preference.
 */
#include "Runtime/Analytics/ZarnGameAnalytics.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Utf8.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Analytics/AnalyticsGateway.h"

namespace Zarnel2::Runtime::ZarnGameAnalytics {
namespace {

using AnalyticsGateway::LogEvent;
using Domain::WrongReason;

// Shared by several reports, so that a value goes by the same name in each of them.
constexpr std::string_view ParamLevelNumber = "level_number";
constexpr std::string_view ParamMaxAccessibleLevel = "max_accessible_level";
constexpr std::string_view ParamHeartsRemaining = "hearts_remaining";
constexpr std::string_view ParamHeartsTarget = "hearts_target";
constexpr std::string_view ParamFailReason = "fail_reason";

// Bounds on what is reported. The two lengths are in UTF-16 units, not in bytes.
constexpr int HighestLevel = 9999;
constexpr int MostHearts = 999;
constexpr int LongestText = 90;
constexpr int LongestSubstepId = 40;

int ClampLevel(int level) {
    // Both 0 and -3 are reported as level 1.
    return std::clamp(level, 1, HighestLevel);
}

/// 0 stands for no level at all.
int ClampOptionalLevel(int level) {
    return std::clamp(level, 0, HighestLevel);
}

int ClampHeartCount(int hearts) {
    return std::clamp(hearts, 0, MostHearts);
}

/// The service counts UTF-16 units. A character that takes two is kept or dropped whole.
std::string_view TruncateParam(std::string_view text, int maxUnits) {
    // Each turn takes one character off `rest`, and `fitting` is the byte offset at which that
    // character starts. With 3 units and two emoji of 2 units each, the first leaves 1 and the
    // second brings it to -1, so the text is cut after the first.
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t fitting = text.size() - rest.size();
        maxUnits -= Utf8::Next(rest) > 0xFFFF ? 2 : 1;
        if (maxUnits < 0) return text.substr(0, fitting);
    }
    return text;
}

std::string Text(std::string_view text, std::string_view whenEmpty = "unknown", int maxUnits = LongestText) {
    return std::string(TruncateParam(text.empty() ? whenEmpty : text, maxUnits));
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Takes the bytes as unsigned, because `std::tolower` is undefined for a negative value other
    // than EOF.
    const auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

void LogFirstOpenIfNeeded() {
    // Marking it while the report would be dropped would lose it for good.
    if (!AnalyticsGateway::IsOpen() || Preferences::GetInt(PrefFirstOpenLogged) != 0) return;
    // Marked and saved before the event is logged, so a crash in between loses the report rather
    // than sending it twice.
    Preferences::SetInt(PrefFirstOpenLogged, 1);
    Preferences::Save();
    LogEvent("first_open");
}

void LogGameStartFromMenu() {
    LogEvent("game_start_from_menu");
}

void LogReturnToMainMenu(int levelNumber, std::string_view fromContext) {
    // A level of 0 goes out as 0 here, where `ClampLevel` would make it 1.
    LogEvent("return_to_main_menu",
             {{ParamLevelNumber, ClampOptionalLevel(levelNumber)}, {"from_context", Text(fromContext)}});
}

void LogGameResume(int currentLevel) {
    LogEvent("game_resume", ParamLevelNumber, ClampLevel(currentLevel));
}

void LogLevelStart(int levelNumber) {
    AnalyticsGateway::LogLevelStart(levelNumber);
}

void LogLevelStart(int levelNumber, int heartsTarget, int maxAccessibleLevel) {
    // The standard event carries the number as given and level_enter the clamped one: for level
    // 12000 they say 12000 and 9999.
    LogLevelStart(levelNumber);
    LogEvent("level_enter", {{ParamLevelNumber, ClampLevel(levelNumber)},
                             {ParamHeartsTarget, ClampHeartCount(heartsTarget)},
                             {ParamMaxAccessibleLevel, ClampLevel(maxAccessibleLevel)}});
}

void LogLevelComplete(int completedLevel) {
    AnalyticsGateway::LogLevelEnd(completedLevel, true);
    LogEvent("level_complete", ParamLevelNumber, ClampLevel(completedLevel));
}

void LogLevelRetry(int levelNumber, std::string_view retrySource) {
    LogEvent("level_retry", {{ParamLevelNumber, ClampLevel(levelNumber)}, {"retry_source", Text(retrySource)}});
}

void LogLevelFail(int levelNumber, std::string_view failReason, bool heartLossDeferred, int heartsRemaining,
                  int heartsTarget, int comboBeforeFail, std::string_view customerSource, bool logServiceLevelEnd) {
    // Leaves out only the standard level_end when false; level_fail goes out either way.
    if (logServiceLevelEnd) AnalyticsGateway::LogLevelEnd(levelNumber, false);
    // An empty customer source is reported as "none", an empty reason as "unknown". A negative
    // combo counts as 0.
    LogEvent("level_fail", {{ParamLevelNumber, ClampLevel(levelNumber)},
                            {ParamFailReason, Text(failReason)},
                            {"heart_loss_deferred", heartLossDeferred ? 1 : 0},
                            {ParamHeartsRemaining, ClampHeartCount(heartsRemaining)},
                            {ParamHeartsTarget, ClampHeartCount(heartsTarget)},
                            {"combo_before_fail", std::max(0, comboBeforeFail)},
                            {"customer_source", Text(customerSource, "none")}});
}

void LogHeartLost(int levelNumber, std::string_view failReason, int heartsRemainingAfter, int heartsTarget) {
    std::vector<AnalyticsParam> parameters{{ParamLevelNumber, ClampLevel(levelNumber)},
                                           {ParamFailReason, Text(failReason)}};
    // One negative count leaves out both heart parameters, while 0 is a real count and is sent.
    // The check has to come before the clamp, which would turn -1 into 0.
    if (heartsRemainingAfter >= 0 && heartsTarget >= 0) {
        parameters.push_back({ParamHeartsRemaining, ClampHeartCount(heartsRemainingAfter)});
        parameters.push_back({ParamHeartsTarget, ClampHeartCount(heartsTarget)});
    }
    LogEvent("heart_lost", parameters);
}

void LogComboMilestone(int levelNumber, int comboStreak) {
    // The streak goes out as given; only the level is clamped.
    LogEvent("combo_milestone", {{ParamLevelNumber, ClampLevel(levelNumber)}, {"combo_value", comboStreak}});
}

void LogPerfectServe(int levelNumber) {
    LogEvent("perfect_serve", ParamLevelNumber, ClampLevel(levelNumber));
}

void LogCandyReward(int levelNumber, int heartsAdded) {
    LogEvent("candy_reward", {{ParamLevelNumber, ClampLevel(levelNumber)}, {"hearts_added", heartsAdded}});
}

void LogTutorialStepCompleted(int stepId) {
    LogEvent("tutorial_step_complete", "step_id", ClampLevel(stepId));
}

void LogTutorialL1SubstepComplete(std::string_view substepId) {
    // A substep id is cut at 40 units, where the other texts may have 90.
    LogEvent("tutorial_l1_substep_complete", "substep_id", Text(substepId, "unknown", LongestSubstepId));
}

void LogShopCustomize() {
    LogEvent("shop_customize");
}

void LogProgressErase() {
    LogEvent("progress_erase");
}

void LogUiPauseOpen(int levelNumber) {
    LogEvent("ui_pause_open", ParamLevelNumber, ClampOptionalLevel(levelNumber));
}

void LogUiPauseClose(int levelNumber) {
    LogEvent("ui_pause_close", ParamLevelNumber, ClampOptionalLevel(levelNumber));
}

void RefreshUserProgressProperties(int currentLevel, const ZarnConfigSO* config) {
    // Without a config neither property is set, not even the player's level, so the two are
    // refreshed together or not at all.
    if (!config) return;
    AnalyticsGateway::SetUserProperty("player_level", std::to_string(ClampLevel(currentLevel)));
    AnalyticsGateway::SetUserProperty(ParamMaxAccessibleLevel, std::to_string(config->LastLevel()));
}

// Reduces a failure to one of a few fixed words. `wrongReason` decides when it names a fault, and
// the message is read only when it does not: `WrongTopping` with the message "PP reached 0" gives
// "wrong_topping".
std::string_view NormalizeFailReason(std::string_view rawMessage, WrongReason wrongReason) {
    switch (wrongReason) {
        case WrongReason::WrongNoodle: return "wrong_noodle";
        case WrongReason::WrongSeasoning: return "wrong_seasoning";
        case WrongReason::WrongTopping: return "wrong_topping";
        case WrongReason::WrapperNotSelected: return "wrong_wrapper";
        case WrongReason::None: break;
    }
    // These two are found anywhere in the message and in any case, while the two timeouts below
    // must match it exactly.
    if (ContainsIgnoringCase(rawMessage, "PP reached 0")) return "patience_timeout";
    if (ContainsIgnoringCase(rawMessage, "Wrong service type")) return "wrong_service_type";
    // Returns the constant and not `rawMessage`, though the two are equal here, so that the result
    // does not point into the caller's text.
    if (rawMessage == QueueWaitTimeout) return QueueWaitTimeout;
    if (rawMessage == VendingSeatTimeout) return VendingSeatTimeout;
    return "other";
}

}  // namespace Zarnel2::Runtime::ZarnGameAnalytics
