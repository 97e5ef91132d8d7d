// The single buttons that start the game, pause it or open a screen.
#pragma once

#include "Runtime/Shell/GameBootstrap.h"
#include "UI/Screens/PauseController.h"

namespace Zarnel2::UI {

/// Answers the button on its own node.
class ButtonTrigger : public ButtonPanel {
protected:
    // Binds without WhenClicked, because the handlers below play the click themselves and it would
    // otherwise be asked for twice. A node without a button is left unbound.
    void BindOwnButton(std::function<void()> handler) {
        if (const Ref<Button> button = GetNode().Get<Button>()) WhileAlive(button->OnClick, std::move(handler));
    }
};

class StartButtonTrigger : public ButtonTrigger {
public:
    Ref<Runtime::GameBootstrap> bootstrap;

    // Public, so that other code can start the game just as the button does, click included.
    void OnStartClicked() const {
        PlayClick();
        if (bootstrap) bootstrap->StartGame();
    }

private:
    void OnCreate() override {
        BindOwnButton([this] { OnStartClicked(); });
    }
};

class PauseButtonTrigger : public ButtonTrigger {
public:
    Ref<PauseController> pauseController;

    // The click sounds even when no controller is set; only the opening is skipped.
    void OpenPause() const {
        PlayClick();
        if (pauseController) pauseController->OpenPause();
    }

private:
    void OnCreate() override {
        BindOwnButton([this] { OpenPause(); });
    }
};

// Only ever shows its screen; hiding it again is left to other code.
class OpenScreenTrigger : public ButtonTrigger {
public:
    Ref<Node> screenToOpen;

    void Open() const {
        PlayClick();
        SetActive(screenToOpen, true);
    }

private:
    void OnCreate() override {
        BindOwnButton([this] { Open(); });
    }
};

}  // namespace Zarnel2::UI
