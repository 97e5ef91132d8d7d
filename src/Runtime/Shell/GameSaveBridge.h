// Carries progress between the order flow and the saved record. It writes no level, hearts or combo until it has
// applied the record, so the menu can never overwrite a saved game with the flow's first state.
#pragma once

#include <string_view>

#include "Engine/Scene/Node.h"
#include "Runtime/Shell/ShellPorts.h"

namespace Zarnel2::Runtime {

class GameSaveService;
class OrderFlowController;

class GameSaveBridge : public Component {
public:
    Ref<OrderFlowController> flow;
    /// When unset, the scene's one service.
    Ref<GameSaveService> saveService;

    /// The shop's name, sign or floor was changed or reloaded.
    Event<> ShopDisplayDataChanged;

    /// Applies the record, once for each start from the menu.
    void NotifyGameplayEnteredFromMenu();
    void ResetGameplaySaveLoadState();
    void ReadFromFlowAndSave();

    void NotifyShopCosmeticChanged(std::string_view shopName, int signStyleIndex, int floorTileIndex);
    void RaiseShopDisplayChanged() { ShopDisplayDataChanged.Raise(); }

    void RestartToLastMilestone();
    /// The sound and language settings survive.
    void EraseProgressAndRestart(Ref<ErasableMemoryWall> memoryWall);

    void TryShowEndgameFinishedPopupIfApplicable() const;
    static void EnsureGameplayTimeScaleAfterResume();

private:
    void OnEnable() override;
    void OnDisable() override { ReadFromFlowAndSave(); }
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { ReadFromFlowAndSave(); }

    bool FindSaveService();
    bool ApplyRecord();
    Routine CoDelayedApply();
    void ReportResume() const;

    bool _gameplaySaveLoadApplied = false;
    RoutineHandle _delayedApplyCo;
};

}  // namespace Zarnel2::Runtime
