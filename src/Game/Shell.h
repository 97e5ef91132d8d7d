// What lasts from the menu through play and back, and that every screen needs.
#pragma once

#include "Runtime/Shell/GameBootstrap.h"
#include "Runtime/Shell/GameSaveBridge.h"
#include "UI/Effects/UIButtonClickSound.h"

namespace Zarnel2::Game {

struct Shell {
    Runtime::OrderFlowController& flow;
    Runtime::GameBootstrap& bootstrap;
    Runtime::GameSaveBridge& saveBridge;
    UI::UIButtonClickSound& click;
};

/// Puts the game screen, and all of play with it, to sleep until the start button is pressed.
Shell BuildShell(Node& root, Node& gameScreen, Runtime::OrderFlowController& flow);

UI::UIButtonClickSound& AddClickSound(Node& node, std::string_view clip);

/// Adds a component that answers buttons, with the shared click.
template <class Panel>
Panel& AddClicking(Node& node, const Shell& shell) {
    Panel& panel = node.Add<Panel>();
    panel.buttonClickSound = shell.click;
    return panel;
}

}  // namespace Zarnel2::Game
