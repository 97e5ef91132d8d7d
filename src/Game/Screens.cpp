/*
 * Builds the screens around play and ties them to one another. BuildScreens makes the finished
 * popup and the pause screen under the game screen, then settings, language, title and loading
 * under the root. The order matters: the pause controller must exist before help and settings are
 * handed to it, and the language screen before it goes to the settings and the title. The
 * bootstrap receives the title and loading screens last.
 */
#include "Game/Screens.h"

#include "Game/Furniture.h"
#include "Game/HelpScreen.h"
#include "Game/SettingsScreens.h"
#include "Game/TitleScreens.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "UI/Screens/GameFinishedPopupController.h"

namespace Zarnel2::Game {
namespace {

void BuildFinishedPopup(Node& gameScreen, const Shell& shell) {
    const Card card = AddCard(gameScreen, "FinishedPopup", "");
    AddImage(card.panel, "Picture", "title/finished", Offset(0, 275));

    auto& popup = AddClicking<UI::GameFinishedPopupController>(card.screen, shell);
    popup.messageText = AddText(card.panel, "Message", "", Paragraph(40), Offset(0, -92).Sized(740, 190));
    popup.continueButton = AddLabelledButton(card.panel, "ContinueButton", {"primary", "", "home"}, CardRow(4));
    popup.replayButton = AddLabelledButton(card.panel, "ReplayButton", {"secondary", "", "restart"}, CardRow(5));
    popup.flow = shell.flow;
    popup.bootstrap = shell.bootstrap;
    popup.saveBridge = shell.saveBridge;
}

UI::PauseController& BuildPauseScreen(Node& gameScreen, const Shell& shell) {
    // The controller goes on this holder and not on the card, so that it stays active while the
    // card is hidden.
    Node& holder = AddNode(gameScreen, "Pause");
    const Card card = AddCard(holder, "PauseScreen", "pause_title");
    card.screen.SetActive(false);
    // The lambda keeps its own counter, which is why it is mutable: Resume gets row 0 and Menu row
    // 5. The order of the calls is thus the order on the card, and a button put between two others
    // moves the later ones on by a row.
    auto addRow = [&, row = 0](std::string name, const ButtonFace& face) mutable -> Button& {
        return AddLabelledButton(card.panel, std::move(name), face, CardRow(row++));
    };

    auto& pause = AddClicking<UI::PauseController>(holder, shell);
    pause.resumeButton = addRow("ResumeButton", {"primary", "button_resume", "resume"});
    pause.settingsButton = addRow("SettingsButton", {"plain", "button_settings", "settings"});
    pause.customizeButton = addRow("CustomizeButton", {"plain", "button_customize", "customise"});
    pause.helpButton = addRow("HelpButton", {"plain", "button_help", "help"});
    // It throws levels away without asking, so it stands well clear of a thumb that is going for Resume.
    pause.restartButton = addRow("RestartButton", {"plain", "button_restart", "restart"});
    pause.menuButton = addRow("MenuButton", {"secondary", "button_menu", "home"});
    pause.pauseScreenRoot = card.screen;
    pause.flow = shell.flow;
    pause.bootstrap = shell.bootstrap;
    pause.saveBridge = shell.saveBridge;
    return pause;
}

}  // namespace

Screens BuildScreens(Node& root, Node& gameScreen, const Shell& shell) {
    BuildFinishedPopup(gameScreen, shell);
    UI::PauseController& pause = BuildPauseScreen(gameScreen, shell);
    // Made after the pause screen, so that its cards lie over it.
    Node& overPause = AddNode(gameScreen, "OverPause");
    pause.helpScreenController = BuildHelpScreen(overPause, shell);

    // These two wake with the menu: it opens the one, and the other keeps the sound off from the first frame.
    UI::SettingsScreenController& settings = BuildSettingsScreen(root, shell);
    Node& languageScreen = BuildLanguageScreen(root, shell);
    pause.settingsController = settings;
    settings.langScreenRoot = languageScreen;

    shell.bootstrap.mainScreenRoot = BuildTitleScreen(root, shell, languageScreen);
    // Built last, and so it lies over the others of its layer.
    shell.bootstrap.loadingScreenRoot = BuildLoadingScreen(root);
    return {pause, settings, overPause};
}

}  // namespace Zarnel2::Game
