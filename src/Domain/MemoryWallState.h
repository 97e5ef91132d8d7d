// The highest level that the player has ever completed, and what that has put on the memory wall.
#pragma once

#include <array>
#include <string_view>

namespace Zarnel2::Domain {

class MemoryWallState {
public:
    static constexpr std::string_view KeyHighestLevel = "memory_highest_level";
    static constexpr std::string_view KeyFinalDecoration = "memory_final_decoration";

    static constexpr int SlotCount = 8;
    static constexpr std::array<int, SlotCount> MilestoneLevels{9, 19, 29, 39, 49, 69, 79, 89};
    /// These two bring a light instead of a picture.
    static constexpr int DeskLampLevel = 59, FrameLightsLevel = 99;
    static constexpr int NoSlot = -1;

    /// -1 for an index that names no slot.
    static int GetMilestoneLevel(int slotIndex);

    int HighestCompletedLevel() const { return _highestCompletedLevel; }
    bool FinalDecorationUnlocked() const { return _finalDecorationUnlocked; }
    int UnlockedSlotCount() const;
    bool IsSlotUnlocked(int slotIndex) const { return slotIndex >= 0 && slotIndex < UnlockedSlotCount(); }
    bool ShowPlaceholder() const { return UnlockedSlotCount() == 0; }
    bool DeskLampEnabled() const { return _highestCompletedLevel >= DeskLampLevel; }
    bool FrameLightsEnabled() const { return _highestCompletedLevel >= FrameLightsLevel; }

    /// Records and saves a completed level. Gives the highest slot that this unlocked, or `NoSlot`.
    int TryUnlock(int completedLevel);

    void Load();
    void Save() const;
    /// Also in the store.
    void Reset();

private:
    int _highestCompletedLevel = 0;
    bool _finalDecorationUnlocked = false;
};

}  // namespace Zarnel2::Domain
