// Switches between the main menu, the loading screen and play, and tells the save bridges when play begins and ends.
#pragma once

#include <string_view>

#include "Engine/Scene/Node.h"

namespace Zarnel2::Runtime {

class GameBootstrap : public Component {
public:
    Ref<Node> mainScreenRoot;
    /// Without one, play is shown at once.
    Ref<Node> loadingScreenRoot;
    Ref<Node> gameScreenRoot;
    /// In real seconds.
    float loadingMinDuration = 1.5f;

    /// From the press of the start button, so on the loading screen too, until the return to the menu.
    bool IsGameStarted() const { return _gameStarted; }
    bool IsGameScreenVisible() const { return gameScreenRoot && gameScreenRoot->IsActiveSelf(); }
    bool IsLoadingVisible() const { return loadingScreenRoot && loadingScreenRoot->IsActiveSelf(); }

    void StartGame() { StartGameIfNotStarted(); }
    void StartGameIfNotStarted();
    /// Saves first. A level of 0 or less is reported as the flow's own.
    void ReturnToMainMenu(int analyticsLevelOrZero, std::string_view fromContext);
    void ForceMenuBootStateForEditorPlayMode();

private:
    void OnCreate() override { ForceMenuBootStateForEditorPlayMode(); }

    void BeginGameplayFromMenu();
    Routine ShowLoadingThenGame();
    void ShowGame() const;

    bool _gameStarted = false;
};

}  // namespace Zarnel2::Runtime
