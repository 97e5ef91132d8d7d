/*
 * Stores tutorial progress as separate integer marks in the preferences, one key to a mark. A mark
 * is set to 1 when its lesson is seen and deleted when it is forgotten, and the methods that
 * change marks save once, after their last change. Ordinary completion is also reported to
 * analytics, while bulk marking and resets are not. The popup on screen and the pending debug
 * reset live only in memory.
 */
#include "Runtime/Save/TutorialStepStore.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Globals.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Generation/OrderGenerator.h"

namespace Zarnel2::Runtime {
namespace {

constexpr int LastStep = 30;
// The steps that a jump to a later level marks as seen. A new lesson belongs here too, or a jump
// past its level would leave it unseen.
constexpr std::array TaughtSteps{TutorialStep::FirstOrder, TutorialStep::Candy,  TutorialStep::Practice,
                                 TutorialStep::Flavor,     TutorialStep::Mix,    TutorialStep::Bench,
                                 TutorialStep::Wrapper,    TutorialStep::Topping};

constexpr std::string_view KeyPrefix = "zarn_tutorial_";
/// The first level's, in the order of L1Substep. What follows the prefix is the substep's id.
constexpr std::array<std::string_view, 5> SubstepKeys{"zarn_tutorial_l1_two_sides", "zarn_tutorial_l1_noodle",
                                                      "zarn_tutorial_l1_season", "zarn_tutorial_l1_serve",
                                                      "zarn_tutorial_l1_flex"};
constexpr std::string_view SkippedKey = "zarn_tutorial_l1_skipped";

// Guards the public calls that take a step number, because StepKey has a key only for this range.
bool IsStep(int step) {
    return step >= 1 && step <= LastStep;
}

/// Spelt once, for the controller asks after a step in every frame.
std::string_view StepKey(int step) {
    // These strings live until the program ends, which lets a Mark hold a mere view of one. Slot 0
    // stays empty so that a step is its own index.
    static const std::array<std::string, LastStep + 1> keys = [] {
        std::array<std::string, LastStep + 1> spelt;
        for (int each = 1; each <= LastStep; ++each) {
            spelt[static_cast<std::size_t>(each)] = fmt::format("{}step_{}", KeyPrefix, each);
        }
        return spelt;
    }();
    return keys.at(static_cast<std::size_t>(step));
}

/// One stored mark.
class Mark {
public:
    // The key is not copied and must outlive the mark. The constants above and the static step
    // keys do.
    explicit Mark(std::string_view key) : _key(key) {}
    /// Of a step from 1 to the last.
    explicit Mark(int step) : _key(StepKey(step)) {}

    bool IsSet() const { return Preferences::GetInt(_key) == 1; }
    void Set() const { Preferences::SetInt(_key, 1); }
    void Delete() const { Preferences::DeleteKey(_key); }

private:
    std::string_view _key;
};

struct Unstored {
    int showingStep = 0;
    bool resetOnNextLoad = false;
};

std::string_view KeyOf(L1Substep substep) {
    // The enum value is the index, so a new substep needs its key at the same position: TwoSides
    // is 0 and Flex is 4.
    return SubstepKeys[static_cast<std::size_t>(substep)];
}

std::string_view IdOf(L1Substep substep) {
    // Cuts off the prefix for analytics: zarn_tutorial_l1_noodle becomes l1_noodle.
    return KeyOf(substep).substr(KeyPrefix.size());
}

}  // namespace

bool TutorialStepStore::HasSeenStep(int step) {
    // The range test must come first, since building a Mark for step 31 would throw.
    return IsStep(step) && Mark(step).IsSet();
}

void TutorialStepStore::SetStepSeen(int step) {
    if (!IsStep(step)) return;
    Mark(step).Set();
    // The mark is saved before the report goes out.
    Preferences::Save();
    ZarnGameAnalytics::LogTutorialStepCompleted(step);
}

bool TutorialStepStore::HasSeenL1(L1Substep substep) {
    return Mark(KeyOf(substep)).IsSet();
}

void TutorialStepStore::MarkL1Seen(L1Substep substep) {
    StoreL1Seen(substep);
    ZarnGameAnalytics::LogTutorialL1SubstepComplete(IdOf(substep));
}

void TutorialStepStore::StoreL1Seen(L1Substep substep) {
    Mark(KeyOf(substep)).Set();
    Preferences::Save();
}

void TutorialStepStore::ResetL1Progress() {
    Mark(TutorialStep::FirstOrder).Delete();
    for (const std::string_view key : SubstepKeys) Mark(key).Delete();
    Preferences::Save();
}

bool TutorialStepStore::HasL1Complete() {
    // Asks for more than IsL1TutorialComplete, which looks at the last substep alone.
    return HasSeenStep(TutorialStep::FirstOrder) &&
           std::all_of(SubstepKeys.begin(), SubstepKeys.end(), [](auto key) { return Mark(key).IsSet(); });
}

bool TutorialStepStore::HasL1Skipped() {
    return Mark(SkippedKey).IsSet();
}

void TutorialStepStore::SetL1Skipped() {
    Mark(SkippedKey).Set();
    Preferences::Save();
}

void TutorialStepStore::MarkTutorialCompletedForLevelsBelow(int level) {
    // Level 1 has no earlier levels, so nothing is marked for it.
    if (level <= 1) return;
    for (const std::string_view key : SubstepKeys) Mark(key).Set();
    for (const int step : TaughtSteps) {
        // The target level's own lesson is still to be taught: a jump to 5 marks steps 1 to 4 and
        // leaves 5 as it was.
        if (step < level) Mark(step).Set();
    }
    Preferences::Save();
}

void TutorialStepStore::DebugResetAllTutorialSteps() {
    // Covers the whole range and not just the taught steps, because SetStepSeen accepts any number
    // in it.
    for (int step = 1; step <= LastStep; ++step) Mark(step).Delete();
    for (const std::string_view key : SubstepKeys) Mark(key).Delete();
    Mark(SkippedKey).Delete();
    Preferences::Save();
    OrderGenerator::DebugResetTutorialFirstOrderGuarantees();
}

bool& TutorialStepStore::DebugResetTutorialOnNextLoad() {
    // A reference, so that the same call serves to raise the request and to clear it.
    return Globals::Get<Unstored>().resetOnNextLoad;
}

int& TutorialStepStore::ShowingTutorialStep() {
    return Globals::Get<Unstored>().showingStep;
}

}  // namespace Zarnel2::Runtime
