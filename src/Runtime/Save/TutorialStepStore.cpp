#include "Runtime/Save/TutorialStepStore.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Globals.h"
#include "Engine/Core/ShortText.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Generation/OrderGenerator.h"

namespace Zarnel2::Runtime {
namespace {

constexpr int LastStep = 30;
constexpr std::array TaughtSteps{TutorialStep::FirstOrder, TutorialStep::Candy,  TutorialStep::Practice,
                                 TutorialStep::Flavor,     TutorialStep::Mix,    TutorialStep::Bench,
                                 TutorialStep::Wrapper,    TutorialStep::Topping};

constexpr std::string_view KeyPrefix = "zarn_tutorial_";
/// In the order of L1Substep.
constexpr std::array<std::string_view, 5> SubstepIds{"l1_two_sides", "l1_noodle", "l1_season", "l1_serve", "l1_flex"};
constexpr std::string_view SkippedId = "l1_skipped";

/// One stored mark.
class Mark {
public:
    explicit Mark(std::string_view id) : _key("{}{}", KeyPrefix, id) {}
    explicit Mark(int step) : _key("{}step_{}", KeyPrefix, step) {}

    bool IsSet() const { return Preferences::GetInt(_key) == 1; }
    void Set() const { Preferences::SetInt(_key, 1); }
    void Delete() const { Preferences::DeleteKey(_key); }

private:
    ShortText _key;
};

struct Unstored {
    int showingStep = 0;
    bool resetOnNextLoad = false;
};

bool IsStep(int step) {
    return step >= 1 && step <= LastStep;
}

std::string_view IdOf(L1Substep substep) {
    return SubstepIds[static_cast<std::size_t>(substep)];
}

}  // namespace

bool TutorialStepStore::HasSeenStep(int step) {
    return IsStep(step) && Mark(step).IsSet();
}

void TutorialStepStore::SetStepSeen(int step) {
    if (!IsStep(step)) return;
    Mark(step).Set();
    Preferences::Save();
    ZarnGameAnalytics::LogTutorialStepCompleted(step);
}

bool TutorialStepStore::HasSeenL1(L1Substep substep) {
    return Mark(IdOf(substep)).IsSet();
}

void TutorialStepStore::MarkL1Seen(L1Substep substep) {
    StoreL1Seen(substep);
    ZarnGameAnalytics::LogTutorialL1SubstepComplete(IdOf(substep));
}

void TutorialStepStore::StoreL1Seen(L1Substep substep) {
    Mark(IdOf(substep)).Set();
    Preferences::Save();
}

void TutorialStepStore::ResetL1Progress() {
    Mark(TutorialStep::FirstOrder).Delete();
    for (const std::string_view id : SubstepIds) Mark(id).Delete();
    Preferences::Save();
}

bool TutorialStepStore::HasL1Complete() {
    return HasSeenStep(TutorialStep::FirstOrder) &&
           std::all_of(SubstepIds.begin(), SubstepIds.end(), [](auto id) { return Mark(id).IsSet(); });
}

bool TutorialStepStore::HasL1Skipped() {
    return Mark(SkippedId).IsSet();
}

void TutorialStepStore::SetL1Skipped() {
    Mark(SkippedId).Set();
    Preferences::Save();
}

void TutorialStepStore::MarkTutorialCompletedForLevelsBelow(int level) {
    if (level <= 1) return;
    for (const std::string_view id : SubstepIds) Mark(id).Set();
    for (const int step : TaughtSteps) {
        if (step < level) Mark(step).Set();
    }
    Preferences::Save();
}

void TutorialStepStore::DebugResetAllTutorialSteps() {
    for (int step = 1; step <= LastStep; ++step) Mark(step).Delete();
    for (const std::string_view id : SubstepIds) Mark(id).Delete();
    Mark(SkippedId).Delete();
    Preferences::Save();
    OrderGenerator::DebugResetTutorialFirstOrderGuarantees();
}

bool& TutorialStepStore::DebugResetTutorialOnNextLoad() {
    return Globals::Get<Unstored>().resetOnNextLoad;
}

int& TutorialStepStore::ShowingTutorialStep() {
    return Globals::Get<Unstored>().showingStep;
}

}  // namespace Zarnel2::Runtime
