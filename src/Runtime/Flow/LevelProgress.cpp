/*
 * Moves the player between levels and turns rewards and losses into hearts, combo and analytics.
 * `SetLevel` clamps the level and resets its hearts and withheld rewards together; the combo is
 * then cleared if the new level has none. `_run` is counted apart from the level, so that a
 * restart of the same level can be told from its continuation.
 */
#include "Runtime/Flow/LevelProgress.h"

#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Save/TutorialStepStore.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::CustomerSource;

// Two rewards are withheld on the first-order level, one on the other levels with a tutorial
// customer, and none once the store has the tutorial as done.
int TutorialHeartsToSkip(int level) {
    if (level == TutorialStep::FirstOrder) return TutorialStepStore::IsL1TutorialComplete() ? 0 : 2;
    const bool hasTutorialCustomer =
        level <= TutorialStep::Mix || level == TutorialStep::Wrapper || level == TutorialStep::Topping;
    return hasTutorialCustomer && !TutorialStepStore::HasSeenStep(level) ? 1 : 0;
}

std::string_view CustomerSourceToAnalytics(CustomerSource source) {
    if (source == CustomerSource::Queue) return "queue";
    return source == CustomerSource::Vending ? "vending" : "none";
}

}  // namespace

int LevelProgress::LastLevel() const {
    return _ports.config ? _ports.config->LastLevel() : ZarnConfigSO::LastLevelWithoutConfig;
}

int LevelProgress::Clamp(int level) const {
    return std::clamp(level, 1, LastLevel());
}

void LevelProgress::Begin(int level, bool afresh) {
    // Compared after clamping: with 10 as the last level and being played, a request for 12 is no
    // new run.
    if (afresh || Clamp(level) != _level) ++_run;
    SetLevel(level);
    ApplyComboAvailability();
}

void LevelProgress::Retry(int level, std::string_view source) {
    ++_run;
    SetLevel(level);
    ZarnGameAnalytics::LogLevelRetry(_level, source.empty() ? "restart" : source);
    ReportEntry();
    ApplyComboAvailability();
}

void LevelProgress::Complete() {
    ++_run;  // even the last level, which does not advance, is over
    ZarnGameAnalytics::LogLevelComplete(_level);
    if (!IsLastLevel()) {
        // `Begin` counts the new level as well, so `_run` rises by two in all; runs can be
        // compared for equality, not counted.
        Begin(_level + 1);
        ReportEntry();
    }
    ZarnGameAnalytics::RefreshUserProgressProperties(_level, _ports.config.get());
}

bool LevelProgress::UseUpTutorialSkip() {
    if (_tutorialHeartsToSkip == 0) return false;
    --_tutorialHeartsToSkip;
    return true;
}

// The skip is used up before the level is compared, so the candy lesson spends it too, although
// its reward is given.
void LevelProgress::RewardCandy(int heartsToAdd) {
    // The candy lesson is that candy earns a heart, so there it is never withheld.
    if (UseUpTutorialSkip() && _level != TutorialStep::Candy) return;
    hearts.Add(heartsToAdd);
    ZarnGameAnalytics::LogCandyReward(_level, heartsToAdd);
}

void LevelProgress::Suffer(const Loss& loss) {
    // Read before the reset, so that the report carries the streak that was lost, say 7, and not
    // 0.
    const int comboBefore = combo.Streak();
    if (!loss.keepsCombo) combo.Reset();
    // The combo has been dealt with by now; the heart and the failure reports are what a tutorial
    // customer is spared.
    if (loss.tutorialStep > 0) return _ports.OnTutorialCustomerLeftWithoutServe.Raise(loss.tutorialStep);

    hearts.Add(-1);
    ZarnGameAnalytics::LogHeartLost(_level, loss.reason, hearts.Hearts(), hearts.Target());
    ZarnGameAnalytics::LogLevelFail(_level, loss.reason, false, hearts.Hearts(), hearts.Target(), comboBefore,
                                    CustomerSourceToAnalytics(loss.source), loss.wasBeingServed);
}

void LevelProgress::SetLevel(int level) {
    _level = Clamp(level);
    hearts.Init(_ports.config->GetHeartsRequired(_level));
    _tutorialHeartsToSkip = TutorialHeartsToSkip(_level);
}

void LevelProgress::ApplyComboAvailability() {
    if (!ComboCounter::CountsOn(_level)) combo.Reset();
}

void LevelProgress::ReportEntry() const {
    ZarnGameAnalytics::LogLevelStart(_level, hearts.Target(), LastLevel());
}

}  // namespace Zarnel2::Runtime
