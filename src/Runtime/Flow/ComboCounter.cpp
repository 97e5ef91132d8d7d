/*
 * Keeps the streak and passes its changes through `Set`, which stores the value before raising the
 * event, so listeners read the new streak.
 */
#include "Runtime/Flow/ComboCounter.h"

#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Flow/SaturatingAdd.h"

namespace Zarnel2::Runtime {

void ComboCounter::Increment(int level) {
    if (!CountsOn(level)) return;
    const int streak = SaturatingAdd(_streak, 1);
    Set(streak);
    // A streak of 10 goes on; 7 leaves a remainder of 2 and stops here.
    if (streak % MilestoneEvery != 0) return;
    _ports.OnComboMilestone.Raise(streak);
    ZarnGameAnalytics::LogComboMilestone(level, streak);
}

void ComboCounter::Reset() {
    if (_streak != 0) Set(0);
}

void ComboCounter::Restore(int streak, int level) {
    Set(CountsOn(level) ? std::max(0, streak) : 0);
}

void ComboCounter::Set(int streak) {
    _streak = streak;
    _ports.OnComboChanged.Raise(streak);
}

}  // namespace Zarnel2::Runtime
