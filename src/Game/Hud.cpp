/*
 * Builds the strip along the top of the shop onto the parent node: two pills for hearts and level,
 * the pause button and a hidden combo picture. BuildHud makes the pills first, then adds one
 * ZarnHUD to the parent and hands it the labels, the pictures, the flow and the save bridge. The
 * heart pill's icon is the one piece returned to the caller.
 */
#include "Game/Hud.h"

#include "Game/Furniture.h"
#include "UI/Effects/ButtonScaleFeedback.h"
#include "UI/Screens/ButtonTriggers.h"
#include "UI/Screens/ZarnHUD.h"

namespace Zarnel2::Game {
namespace {

constexpr float StripY = 72;

struct Pill {
    Node& root;
    Node& icon;
    Label& text;
};

Pill AddPill(Node& parent, std::string name, std::string_view icon, float x, float width) {
    Node& pill = AddImage(parent, std::move(name), "ui/pill", At(x, StripY).Sized(width, 104)).GetNode();
    // Both offsets run from the pill's centre. A pill 284 wide starts at -142: the icon, centred
    // at 58 - 142 = -84, ends at -44, and the label, 156 wide round 38, starts at -40. That gap of
    // 4 holds for every width.
    return {pill, AddImage(pill, "Icon", icon, Offset(58 - width / 2, 0).Sized(80, 80)).GetNode(),
            AddLabel(pill, "Text", OneLine(52), Ink, Offset(38, 0).Sized(width - 128, 84))};
}

void BuildPauseButton(Node& parent, const Shell& shell, UI::PauseController& pause) {
    Node& button = AddButton(parent, "PauseButton", "ui/pause_button", At(998, StripY)).GetNode();
    button.sortingOrder = Layer::PauseButton;
    button.Add<UI::ButtonScaleFeedback>();
    AddClicking<UI::PauseButtonTrigger>(button, shell).pauseController = pause;
}

/// Over the cup, which has just been served: anywhere higher it would hide an order.
void BuildComboPicture(Node& parent, UI::ZarnHUD& hud) {
    hud.comboPopupImage = AddImage(parent, "ComboPopup", "", At(540, 1340));
    hud.comboPopupImage->GetNode().sortingOrder = Layer::Celebration;
    hud.comboPopupImage->GetNode().SetActive(false);
    hud.comboSprite5 = &Art::Get("ui/combo_5");
    hud.comboSprite10 = &Art::Get("ui/combo_10");
    hud.comboSprite15 = &Art::Get("ui/combo_15");
    hud.comboSprite20 = &Art::Get("ui/combo_20");
    hud.comboSprite25 = &Art::Get("ui/combo_25");
}

}  // namespace

Hud BuildHud(Node& parent, const Shell& shell, UI::PauseController& pause) {
    parent.sortingOrder = Layer::Hud;
    const Pill hearts = AddPill(parent, "HeartCounter", "ui/heart", 162, 284);
    const Pill level = AddPill(parent, "LevelCounter", "ui/star", 540, 348);
    BuildPauseButton(parent, shell, pause);

    auto& hud = parent.Add<UI::ZarnHUD>();
    hud.flow = shell.flow;
    hud.config = shell.flow.config;
    hud.saveBridge = shell.saveBridge;
    hud.heartCounterRoot = hearts.root;
    hud.heartsText = hearts.text;
    hud.levelText = level.text;
    BuildComboPicture(parent, hud);
    return {hearts.icon};
}

}  // namespace Zarnel2::Game
