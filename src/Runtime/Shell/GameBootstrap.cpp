/*
 * Moves between menu and play by switching the screen roots on and off. A start hides the menu,
 * waits on the loading screen if there is one, then shows the game and has the save bridges apply
 * the record. A return runs the other way, and saves before the bridges are reset.
 */
#include "Runtime/Shell/GameBootstrap.h"

#include "Engine/Core/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Shell/GameSaveBridge.h"

namespace Zarnel2::Runtime {
namespace {

void TellSaveBridges(void (GameSaveBridge::*message)()) {
    // Bridges on inactive nodes are told too.
    for (const Ref<GameSaveBridge>& bridge : Scene::FindAll<GameSaveBridge>(Search::IncludeInactive)) {
        (*bridge.*message)();
    }
}

int LevelToReport(int levelOrZero) {
    // A positive level wins. Without a flow in the scene, the 0 or negative number is reported as
    // it came.
    if (levelOrZero > 0) return levelOrZero;
    const Ref<OrderFlowController> flow = Scene::Find<OrderFlowController>();
    return flow ? flow->CurrentLevel() : levelOrZero;
}

}  // namespace

void GameBootstrap::StartGameIfNotStarted() {
    // The flag is already up during loading, so a second press starts nothing.
    if (!_gameStarted) BeginGameplayFromMenu();
}

void GameBootstrap::ReturnToMainMenu(int analyticsLevelOrZero, std::string_view fromContext) {
    ZarnGameAnalytics::LogReturnToMainMenu(LevelToReport(analyticsLevelOrZero), fromContext);
    Time::SetScale(1);
    _gameStarted = false;
    // The save must come before the reset, after which a bridge ignores requests to write the
    // flow's progress. Both come before the game screen is hidden, so a bridge disabled with it
    // has nothing more to write.
    TellSaveBridges(&GameSaveBridge::ReadFromFlowAndSave);
    TellSaveBridges(&GameSaveBridge::ResetGameplaySaveLoadState);
    SetActive(gameScreenRoot, false);
    SetActive(mainScreenRoot, true);
}

void GameBootstrap::ForceMenuBootStateForEditorPlayMode() {
    _gameStarted = false;
    SetActive(gameScreenRoot, false);
    SetActive(loadingScreenRoot, false);
    SetActive(mainScreenRoot, true);
}

void GameBootstrap::BeginGameplayFromMenu() {
    _gameStarted = true;
    ZarnGameAnalytics::LogGameStartFromMenu();
    SetActive(mainScreenRoot, false);
    if (loadingScreenRoot) {
        StartRoutine(ShowLoadingThenGame());
    } else {
        ShowGame();
    }
}

Routine GameBootstrap::ShowLoadingThenGame() {
    SetActive(loadingScreenRoot, true);
    // Real time, so the wait does not depend on the time scale.
    if (loadingMinDuration > 0) co_await WaitFor(Clock::Real, loadingMinDuration);
    SetActive(loadingScreenRoot, false);
    ShowGame();
}

void GameBootstrap::ShowGame() const {
    SetActive(gameScreenRoot, true);
    TellSaveBridges(&GameSaveBridge::NotifyGameplayEnteredFromMenu);
}

}  // namespace Zarnel2::Runtime
