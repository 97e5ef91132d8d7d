// The pause screen: it freezes game time, and leads to everything that is not play.
#pragma once

#include "Runtime/Shell/ShellPorts.h"
#include "UI/Effects/ButtonPanel.h"

namespace Zarnel2::Runtime {
class GameBootstrap;
class GameSaveBridge;
class OrderFlowController;
}  // namespace Zarnel2::Runtime

namespace Zarnel2::UI {

class CustomizePopupController;
class HelpScreenController;
class SettingsScreenController;

class PauseController : public ButtonPanel, public Runtime::PauseState {
public:
    Ref<Node> pauseScreenRoot;
    Ref<Runtime::OrderFlowController> flow;
    Ref<Runtime::GameBootstrap> bootstrap;
    Ref<Runtime::GameSaveBridge> saveBridge;
    Ref<Button> resumeButton, restartButton, settingsButton, customizeButton, helpButton, menuButton;
    Ref<SettingsScreenController> settingsController;
    Ref<HelpScreenController> helpScreenController;
    Ref<CustomizePopupController> customizePopupController;
    bool pauseOnEscape = true;

    bool IsPaused() const override { return _paused; }
    void OpenPause();
    /// What was opened over the pause stays open.
    void ClosePause();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void OnRestart();
    void OnMenu();

    void ApplyPauseState(bool paused);
    void RefreshCustomizeButton() const;
    int LevelOrZero() const;

    bool _paused = false;
};

/// Marks the pause screen as one that changes the music. The music itself watches `IsPaused`.
class PauseScreenMusicDim : public Component {};

}  // namespace Zarnel2::UI
