/*
 * Selects the language, puts the game screen to sleep, and gathers on one node the bootstrap, the
 * save bridge and the click sound, which the screens then share through the references in the
 * returned struct.
 */
#include "Game/Shell.h"

#include "Engine/Audio/Audio.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "UI/Screens/LanguageChoice.h"

namespace Zarnel2::Game {

UI::UIButtonClickSound& AddClickSound(Node& node, std::string_view clip) {
    node.Add<AudioSource>().clip = &Audio::Clip(clip);
    auto& sound = node.Add<UI::UIButtonClickSound>();
    sound.playButtonSounds = true;
    return sound;
}

Shell BuildShell(Node& root, Node& gameScreen, Runtime::OrderFlowController& flow) {
    UI::LanguageChoice::SelectAtStart();
    gameScreen.SetActive(false);

    Node& node = root.AddChild("Shell");
    // Braced initialisers run from left to right, so the components are added in the order of the
    // struct's fields.
    const Shell shell{flow, node.Add<Runtime::GameBootstrap>(), node.Add<Runtime::GameSaveBridge>(),
                      AddClickSound(node, "button_click")};
    shell.bootstrap.gameScreenRoot = gameScreen;
    shell.saveBridge.flow = flow;
    return shell;
}

}  // namespace Zarnel2::Game
