/*
 * Keeps the highest completed level and derives the open slots and the lights from it, so those
 * need no saving of their own. The final decoration is a flag that, once set, outlasts further
 * calls to TryUnlock. A new record passes from TryUnlock through Save to the preferences, and Load
 * reads both values back.
 */
#include "Domain/MemoryWallState.h"

#include <algorithm>

#include "Engine/Services/Preferences.h"

namespace Zarnel2::Domain {

int MemoryWallState::GetMilestoneLevel(int slotIndex) {
    return slotIndex >= 0 && slotIndex < SlotCount ? MilestoneLevels[static_cast<std::size_t>(slotIndex)] : -1;
}

int MemoryWallState::UnlockedSlotCount() const {
    // Finds the first milestone above the record, which needs the table in ascending order: level
    // 19 gives 2 slots, level 8 gives 0.
    const auto firstLocked = std::upper_bound(MilestoneLevels.begin(), MilestoneLevels.end(), _highestCompletedLevel);
    return static_cast<int>(firstLocked - MilestoneLevels.begin());
}

int MemoryWallState::TryUnlock(int completedLevel) {
    if (completedLevel <= _highestCompletedLevel) return NoSlot;
    const int before = UnlockedSlotCount();
    _highestCompletedLevel = completedLevel;
    _finalDecorationUnlocked |= FrameLightsEnabled();
    Save();
    // A jump past several milestones reports just the last: from 0 to 30 opens three slots and
    // returns 2.
    return UnlockedSlotCount() > before ? UnlockedSlotCount() - 1 : NoSlot;
}

void MemoryWallState::Load() {
    _highestCompletedLevel = Preferences::GetInt(KeyHighestLevel);
    _finalDecorationUnlocked = Preferences::GetInt(KeyFinalDecoration) == 1;
}

void MemoryWallState::Save() const {
    Preferences::SetInt(KeyHighestLevel, _highestCompletedLevel);
    Preferences::SetInt(KeyFinalDecoration, _finalDecorationUnlocked ? 1 : 0);
    Preferences::Save();
}

void MemoryWallState::Reset() {
    *this = {};
    Preferences::DeleteKey(KeyHighestLevel);
    Preferences::DeleteKey(KeyFinalDecoration);
    Preferences::Save();
}

}  // namespace Zarnel2::Domain
