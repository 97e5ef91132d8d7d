// Owns the live progress record: reads it when created, writes it on request, and answers questions about it.
#pragma once

#include <array>
#include <string_view>

#include "Domain/GameSaveData.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Config/ZarnConfigSO.h"

namespace Zarnel2::Runtime {

class GameSaveService : public Component {
public:
    static constexpr std::string_view PrefKey = "zarn_save";
    /// Where a restart re-enters play.
    static constexpr std::array MilestoneLevels{1, 10, 20, 24, 27, 30, 38, 40, 51, 61, 71, 81, 91, 100};

    /// The first one created. A second destroys its own node.
    static Ref<GameSaveService> Instance();

    Domain::GameSaveData& Data() { return _data; }
    const Domain::GameSaveData& Data() const { return _data; }

    // A failure is a warning, and play goes on: with a new record after a load, with the same one after a save.
    void Load();
    void Save();
    void ResetProgress();

    static void Migrate(Domain::GameSaveData& data);
    static int GetLastUnlockedMilestone(int level);
    static void ClampDataCurrentLevelToMaxLevel(const ZarnConfigSO* config);
    static bool ShouldShowEndgameFinishedPopupForSave(const ZarnConfigSO* config);
    /// The last level has been won, so no more customers come.
    static bool IsEndOfGameCustomerStop(const ZarnConfigSO* config, int currentLevel, int hearts, int heartTarget);
    /// Works without a service too.
    static void FlushProgressToPreferences(int currentLevel, int heartsInCurrentLevel);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Domain::GameSaveData _data;
};

}  // namespace Zarnel2::Runtime
