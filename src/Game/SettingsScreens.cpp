/*
 * Builds the settings card with its sound switch and erase confirmation, and the language card.
 * Each card starts hidden. The settings controller sits on a holder above its card and so stays
 * active while the card is hidden, whereas the language controller sits on the card itself and is
 * inactive with it. BuildSettingsScreen returns its controller for the caller to wire to other
 * screens; BuildLanguageScreen returns the node to be shown.
 */
#include "Game/SettingsScreens.h"

#include "Engine/Services/Localization.h"
#include "Game/Furniture.h"
#include "UI/Screens/LangScreenController.h"
#include "UI/Screens/ToggleSwitchAnim.h"

namespace Zarnel2::Game {
namespace {

/// The whole row is the switch's hit target. The speaker follows the switch: with the sound off it shows no waves.
Toggle& BuildSoundSwitch(Node& panel, const Placement& placement) {
    Node& row = AddHitArea(panel, "SoundToggle", placement.Sized(ButtonSize.x, ButtonSize.y));
    // Two of these animations share the row: this one has a pair of pictures and no knob, the one
    // below has a track and a knob.
    auto& speaker = row.Add<UI::ToggleSwitchAnim>();
    speaker.backgroundImage = AddImage(row, "Icon", "ui/icon_sound", Offset(-278, 0));
    speaker.backgroundSpriteOn = &Art::Get("ui/icon_sound");
    speaker.backgroundSpriteOff = &Art::Get("ui/icon_sound_off");
    // At 340 wide round -45, the label starts at -215, to the right of the speaker at -278.
    AddText(row, "Label", "settings_sound", OneLine(47), Offset(-45, 0).Sized(340, 90)).style.align = TextAlign::Left;

    auto& anim = row.Add<UI::ToggleSwitchAnim>();
    anim.backgroundImage = AddImage(row, "Track", "ui/switch_on", Offset(240, 0));
    anim.knob = AddImage(anim.backgroundImage->GetNode(), "Knob", "ui/switch_knob").GetNode();
    anim.backgroundSpriteOn = &Art::Get("ui/switch_on");
    anim.backgroundSpriteOff = &Art::Get("ui/switch_off");
    return row.Add<Toggle>();
}

void BuildEraseConfirmation(Node& parent, UI::SettingsScreenController& settings) {
    const Card card = AddCard(parent, "EraseConfirmation", "erase_title", {940, 620});
    card.screen.SetActive(false);
    card.panel.position.y += 50;  // lifts its buttons clear of the one that opened it: a double tap erases nothing
    AddText(card.panel, "Message", "erase_message", Paragraph(42), Offset(0, 60).Sized(800, 290));
    // The two buttons take -405 to -15 and 15 to 405, which leaves 30 between Cancel and the one
    // that erases.
    settings.eraseCancelButton = AddLabelledButton(
        card.panel, "EraseCancelButton", {"secondary", "button_erase_cancel"}, Offset(-210, -180).Sized(390, 130));
    settings.eraseConfirmButton = AddLabelledButton(
        card.panel, "EraseConfirmButton", {"danger", "button_erase_confirm"}, Offset(210, -180).Sized(390, 130));
    settings.eraseConfirmPopupRoot = card.screen;
}

/// Each language is named in its own words, whichever one is chosen.
Button& AddLanguageButton(Node& panel, int row) {
    // A row past the end of the list makes at() throw, so a button without a code fails while the
    // screen is built.
    const std::string_view code = UI::LangScreenController::ButtonCodes.at(static_cast<std::size_t>(row));
    const Locale* locale = Localization::FindLocale(code);
    Button& button = AddLabelledButton(panel, "Language_" + std::string(code), {"plain", ""}, CardRow(row));
    // A code that has no locale is shown itself in place of a name.
    button.GetNode().GetInChildren<Label>()->SetText(locale ? locale->name : code);
    return button;
}

}  // namespace

UI::SettingsScreenController& BuildSettingsScreen(Node& parent, const Shell& shell) {
    Node& holder = AddNode(parent, "Settings");
    const Card card = AddCard(holder, "SettingsScreen", "settings_title");
    card.screen.SetActive(false);
    AddImage(card.panel, "Picture", "title/loading", Offset(0, 325).Sized(330, 330));

    auto& settings = AddClicking<UI::SettingsScreenController>(holder, shell);
    settings.soundToggle = BuildSoundSwitch(card.panel, CardRow(2));
    settings.languageButton =
        AddLabelledButton(card.panel, "LanguageButton", {"plain", "button_language", "language"}, CardRow(3));
    settings.eraseProgressButton =
        AddLabelledButton(card.panel, "EraseButton", {"danger", "button_erase_progress", "erase"}, CardRow(4));
    settings.backButton = AddBackButton(card);
    settings.settingsRoot = card.screen;
    settings.gameSaveBridge = shell.saveBridge;
    // It hangs from the holder, after the card, so it lies over the settings and is shown and
    // hidden apart from them.
    BuildEraseConfirmation(holder, settings);
    return settings;
}

Node& BuildLanguageScreen(Node& parent, const Shell& shell) {
    const Card card = AddCard(parent, "LanguageScreen", "language_title");
    card.screen.SetActive(false);

    auto& screen = AddClicking<UI::LangScreenController>(card.screen, shell);
    // The row picks both the place on the card and the entry of ButtonCodes, so each field must
    // keep the row of its own language.
    screen.englishButton = AddLanguageButton(card.panel, 0);
    screen.chineseTrButton = AddLanguageButton(card.panel, 1);
    screen.chineseSimpButton = AddLanguageButton(card.panel, 2);
    screen.japaneseButton = AddLanguageButton(card.panel, 3);
    screen.koreanButton = AddLanguageButton(card.panel, 4);
    screen.backButton = AddBackButton(card);
    screen.selectedButtonSprite = &Art::Get("ui/button_selected");
    screen.normalButtonSprite = &Art::Get("ui/button_plain");
    return card.screen;
}

}  // namespace Zarnel2::Game
