#include "Monkey/ScreenTricks.h"

#include "Monkey/MachineTricks.h"
#include "Monkey/ServingTricks.h"

namespace Zarnel2::Autoplay::Tricks {
namespace {

using namespace Testing;

constexpr std::array ShopNames{"",      "  ", "Noodlewick", "<b>\"Slurp\" & \\", "麵麵俱到麵麵俱到麵麵俱到麵麵俱到麵",
                               "\xff\n"};

void TapThrough(Playground& at, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) at.paws.TryMake(Gesture::Tap(path));
}

// Escape opens the pause screen even where its button is covered.
void FromThePause(Playground& at, std::initializer_list<std::string_view> buttons) {
    if (!Shop::IsShown("PauseScreen") && !at.paws.TryMake(Gesture::Tap("PauseButton"))) {
        PressEscape(at);
        at.shop.Step();
    }
    TapThrough(at, buttons);
}

}  // namespace

void Restart(Playground& at) {
    FromThePause(at, {"RestartButton"});
}

void Erase(Playground& at) {
    FromThePause(at, {"SettingsButton", "EraseButton", "EraseConfirmButton"});
}

void VisitTheMenu(Playground& at) {
    FromThePause(at, {"MenuButton"});
}

// It takes no frame, so that it falls together with whatever comes next.
void PressEscape(Playground& at) {
    at.rig.logbook.Note("Escape");
    at.shop.GetApp().Queue(KeyInput::Escape);
}

void Pause(Playground& at) {
    FromThePause(at, {});
    if (at.dice.Percent(30)) Stall(at);
    if (at.dice.Percent(15)) WalkAway(at);
    constexpr std::array Buttons{"ResumeButton", "ResumeButton", "SettingsButton", "CustomizeButton", "HelpButton"};
    TapThrough(at, {at.dice.OneOf(Buttons)});
}

// Sets a sequence going, and pulls the shop from under it.
void Ambush(Playground& at) {
    constexpr std::array Baits{ServeACup, ServeAWrongCup, ServeAtTheLastMoment, OfferCandy};
    constexpr std::array Blows{Restart, VisitTheMenu, Pause, OfferCandy};
    at.dice.OneOf(Baits)(at);
    at.shop.Wait(3s * at.dice.Fraction());
    if (at.dice.Percent(3)) return Erase(at);  // rarely, or most of the run would be spent on the first level
    at.dice.OneOf(Blows)(at);
}

void ChangeLanguage(Playground& at) {
    const std::string language = "Language_" + at.dice.OneOf(Localization::Locales()).code;
    FromThePause(at, {"SettingsButton", "LanguageButton", language});
}

void RenameTheShop(Playground& at) {
    TapThrough(at, {"ShopSign"});
    at.rig.logbook.Note("type a name");
    at.shop.GetApp().Queue(TextInput{at.dice.OneOf(ShopNames), at.dice.OneOf(ShopNames), at.dice.Percent(50)});
    at.shop.Step();
}

}  // namespace Zarnel2::Autoplay::Tricks
