/*
 * Builds the main menu and the loading screen on the same street, so the background stays the same
 * from one to the other. The menu's buttons only carry triggers, which hold the bootstrap and the
 * screen to open, so the language screen must be built before the menu.
 */
#include "Game/TitleScreens.h"

#include "Game/Furniture.h"
#include "UI/Screens/ButtonTriggers.h"
#include "UI/Screens/MainScreenLocalizedLabels.h"

namespace Zarnel2::Game {
namespace {

Node& AddStreet(Node& root, std::string name) {
    Node& screen = AddNode(root, std::move(name));
    // The sky ends and the street begins at 1280, where the town also has its foot, so the three
    // meet without a gap. The outer two bands stretch on a taller screen.
    AddImage(screen, "Sky", "title/sky", BandAbove(1280));
    AddImage(screen, "Clouds", "title/clouds", At(540, 330));
    AddTiledImage(screen, "Town", "title/town", Band(760, 1280));
    AddTiledImage(screen, "Street", "title/street", BandBelow(1280));
    return screen;
}

}  // namespace

Node& BuildTitleScreen(Node& root, const Shell& shell, Node& languageScreen) {
    Node& screen = AddStreet(root, "MainScreen");
    AddImage(screen, "Shopfront", "title/shopfront", At(540, 980));
    AddImage(screen, "Logo", "title/logo", At(540, 240));
    AddText(screen, "Tagline", "title_tagline", OneLine(46), At(540, 460).Sized(900, 70));

    Node& start = AddLabelledButton(screen, "StartButton", {"primary", ""}, At(540, 1600).Sized(620, 180)).GetNode();
    AddClicking<UI::StartButtonTrigger>(start, shell).bootstrap = shell.bootstrap;
    Node& language =
        AddLabelledButton(screen, "LanguageButton", {"plain", "", "language"}, At(540, 1785).Sized(460, 130)).GetNode();
    AddClicking<UI::OpenScreenTrigger>(language, shell).screenToOpen = languageScreen;

    // The labels were made inside the buttons, so they are looked up among the children once both
    // buttons exist.
    auto& labels = screen.Add<UI::MainScreenLocalizedLabels>();
    labels.startButtonText = start.GetInChildren<Label>();
    labels.languageButtonText = language.GetInChildren<Label>();
    return screen;
}

Node& BuildLoadingScreen(Node& root) {
    Node& screen = AddStreet(root, "LoadingScreen");
    screen.SetActive(false);
    Node& card = AddImage(screen, "Card", "ui/panel", At(540, 960).Sized(760, 820)).GetNode();
    AddImage(card, "Picture", "title/loading", Offset(0, 70));
    AddText(card, "Message", "loading_message", OneLine(52), Offset(0, -285).Sized(640, 90));
    return screen;
}

}  // namespace Zarnel2::Game
