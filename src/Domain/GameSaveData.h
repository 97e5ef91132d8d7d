// The player's progress. Its fields, in this order, are the keys of the stored JSON object.
#pragma once

#include <string>

namespace Zarnel2::Domain {

struct GameSaveData {
    static constexpr int CurrentVersion = 3;

    int version = CurrentVersion;
    int currentLevel = 1;
    int heartsInCurrentLevel = 0;
    int comboStreak = 0;
    std::string shopName;
    int signStyleIndex = 0;
    int floorTileIndex = 0;
    bool reviewPromptSeen = false;

    GameSaveData Clone() const { return *this; }

    friend bool operator==(const GameSaveData&, const GameSaveData&) = default;
};

}  // namespace Zarnel2::Domain
