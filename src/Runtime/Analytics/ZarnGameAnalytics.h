// Every event that the game reports. Numbers are clamped and texts cut to what the service takes.
#pragma once

#include <string_view>

#include "Domain/Domain.h"
#include "Runtime/Config/ZarnConfigSO.h"

namespace Zarnel2::Runtime::ZarnGameAnalytics {

inline constexpr std::string_view PrefFirstOpenLogged = "zarn_analytics_first_open_logged";

// The fail reasons of customers who gave up waiting.
inline constexpr std::string_view QueueWaitTimeout = "queue_wait_timeout";
inline constexpr std::string_view VendingSeatTimeout = "vending_seat_timeout";

/// Once for each installation.
void LogFirstOpenIfNeeded();
void LogGameStartFromMenu();
void LogReturnToMainMenu(int levelNumber, std::string_view fromContext);
void LogGameResume(int currentLevel);

/// Only the service's standard event.
void LogLevelStart(int levelNumber);
void LogLevelStart(int levelNumber, int heartsTarget, int maxAccessibleLevel);
void LogLevelComplete(int completedLevel);
void LogLevelRetry(int levelNumber, std::string_view retrySource);
void LogLevelFail(int levelNumber, std::string_view failReason, bool heartLossDeferred, int heartsRemaining,
                  int heartsTarget, int comboBeforeFail, std::string_view customerSource, bool logServiceLevelEnd);

/// The counts are left out when either is negative.
void LogHeartLost(int levelNumber, std::string_view failReason, int heartsRemainingAfter, int heartsTarget);
void LogComboMilestone(int levelNumber, int comboStreak);
void LogPerfectServe(int levelNumber);
void LogCandyReward(int levelNumber, int heartsAdded);

void LogTutorialStepCompleted(int stepId);
void LogTutorialL1SubstepComplete(std::string_view substepId);
void LogShopCustomize();
void LogProgressErase();
void LogUiPauseOpen(int levelNumber);
void LogUiPauseClose(int levelNumber);

void RefreshUserProgressProperties(int currentLevel, const ZarnConfigSO* config);

/// One of a fixed set of codes.
std::string_view NormalizeFailReason(std::string_view rawMessage, Domain::WrongReason wrongReason);

}  // namespace Zarnel2::Runtime::ZarnGameAnalytics
