#include "Game/Shell.h"

#include "Engine/Audio/Audio.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "UI/Screens/LanguageChoice.h"

namespace Zarnel2::Game {

Shell BuildShell(Node& root, Node& gameScreen, Runtime::OrderFlowController& flow) {
    UI::LanguageChoice::SelectAtStart();
    gameScreen.SetActive(false);

    Node& node = root.AddChild("Shell");
    node.Add<AudioSource>().clip = &Audio::Clip("button_click");
    const Shell shell{flow, node.Add<Runtime::GameBootstrap>(), node.Add<Runtime::GameSaveBridge>(),
                      node.Add<UI::UIButtonClickSound>()};
    shell.bootstrap.gameScreenRoot = gameScreen;
    shell.saveBridge.flow = flow;
    shell.click.playButtonSounds = true;
    return shell;
}

}  // namespace Zarnel2::Game
