#include "Monkey/Mischief.h"

#include <numeric>

#include "Player/Waiter.h"

namespace Zarnel2::Autoplay {
namespace {

using namespace Testing;

const std::array<Viewport, 6> Screens{{{StageSize},
                                       {{540, 960}},
                                       {{1170, 2532}, {.top = 141, .bottom = 102}},
                                       {{1536, 2048}},
                                       {{1920, 1080}},
                                       {{100, 100}}}};
constexpr std::array ShopNames{"",      "  ", "Noodlewick", "<b>\"Slurp\" & \\", "麵麵俱到麵麵俱到麵麵俱到麵麵俱到麵",
                               "\xff\n"};

bool IsAServe(const Gesture& gesture) {
    return gesture.description.starts_with("tap ServeButtons");
}

bool IsAnyoneAboutToGiveUp() {
    return std::ranges::any_of(Waiter::Customers(), [](Node* customer) {
        const Ref<Slider> bar = customer->GetInChildren<Slider>(Search::ActiveOnly);
        return bar && bar->Value() <= 10;
    });
}

}  // namespace

const std::vector<Mischief::Trick> Mischief::Tricks{
    {60, &Mischief::PlayOneMove},    {200, &Mischief::PlayInHaste},
    {20, &Mischief::ServeAWrongCup}, {16, &Mischief::ServeAtTheLastMoment},
    {50, &Mischief::OfferCandy},

    {100, &Mischief::Tap},           {60, &Mischief::Drag},
    {80, &Mischief::Fidget},         {40, &Mischief::DoubleTap},
    {60, &Mischief::UseTwoFingers},

    {25, &Mischief::PressEscape},    {15, &Mischief::Pause},
    {3, &Mischief::Restart},         {1, &Mischief::Erase},
    {8, &Mischief::VisitTheMenu},    {20, &Mischief::Ambush},
    {3, &Mischief::ChangeLanguage},  {4, &Mischief::RenameTheShop},

    {200, &Mischief::Linger},        {30, &Mischief::Stall},
    {15, &Mischief::ToggleFocus},    {10, &Mischief::SendToTheBackground},
    {10, &Mischief::Resize},         {1, &Mischief::QuitAndReturn},
};

void Mischief::PlayOneTrick() {
    const auto addWeight = [](int sum, const Trick& trick) { return sum + trick.weight; };
    int lot = _dice.Between(1, std::accumulate(Tricks.begin(), Tricks.end(), 0, addWeight));
    const auto drawn = std::ranges::find_if(Tricks, [&](const Trick& trick) { return (lot -= trick.weight) <= 0; });
    (this->*drawn->play)();
}

void Mischief::Stop() {
    _paws.LiftAll();
    if (!_focused) ToggleFocus();
}

// Play

void Mischief::PlayInHaste() {
    for (int moves = _dice.Between(1, 10); moves > 0; --moves) _paws.TryMake(_rig.player.NextMove());
}

void Mischief::ServeAWrongCup() {
    const std::optional<Gesture> serve = FillTheCup();
    if (!serve) return;
    const Node& tray = Shop::Find(_dice.OneOf(std::array{"NoodleTray", "SeasoningTray", "ToppingTray", "WrapperTray"}));
    const int item = _dice.Between(0, static_cast<int>(tray.Children().size()) - 1);
    _paws.TryMake(Gesture::Drag(tray.Children()[static_cast<std::size_t>(item)]->name, "CupRight"));
    _paws.Make(*serve);
}

// So that an outcome and somebody's time-out overlap.
void Mischief::ServeAtTheLastMoment() {
    const std::optional<Gesture> serve = FillTheCup();
    if (!serve) return;
    _rig.logbook.Note("wait for a patience to run low");
    for (int frames = 0; frames < 300 && !IsAnyoneAboutToGiveUp(); ++frames) _shop.Step(Time::LongestFrame);
    for (int frames = _dice.Between(0, 24); frames > 0; --frames) _shop.Step(Time::LongestFrame);
    if (_dice.Percent(50)) OfferCandy();
    if (_dice.Percent(30)) return ServeAWrongCup();
    _paws.Make(*serve);
}

std::optional<Gesture> Mischief::FillTheCup() {
    for (int moves = 0; moves < 10; ++moves) {
        const std::optional<Gesture> move = _rig.player.NextMove();
        if (!move || IsAServe(*move)) return move;
        _paws.Make(*move);
    }
    return std::nullopt;
}

// Fingers

void Mischief::DoubleTap() {
    const Gesture gesture = AnyGesture();
    _paws.Make(gesture);
    for (int frames = _dice.Between(0, 8); frames > 0; --frames) _shop.Step();
    _paws.Make(gesture);
}

void Mischief::UseTwoFingers() {
    const Gesture one = AnyGesture();
    _paws.MakeTogether(one, AnyGesture());
}

Gesture Mischief::AnyGesture() {
    if (const auto move = _dice.Percent(40) ? _rig.player.NextMove() : std::nullopt) return *move;
    return _dice.Percent(75) ? _paws.AnyTap() : _paws.AnyDrag();
}

// Screens

// It takes no frame, so that it falls together with whatever comes next.
void Mischief::PressEscape() {
    _rig.logbook.Note("Escape");
    _shop.GetApp().Queue(KeyInput::Escape);
}

void Mischief::Pause() {
    FromThePause({});
    if (_dice.Percent(30)) Stall();
    TapThrough(
        {_dice.OneOf(std::array{"ResumeButton", "ResumeButton", "SettingsButton", "CustomizeButton", "HelpButton"})});
}

// Sets a sequence going, and pulls the shop from under it.
void Mischief::Ambush() {
    constexpr std::array Baits{&Mischief::ServeACup, &Mischief::ServeAWrongCup, &Mischief::ServeAtTheLastMoment,
                               &Mischief::OfferCandy};
    constexpr std::array Blows{&Mischief::Restart, &Mischief::VisitTheMenu, &Mischief::Pause, &Mischief::OfferCandy};
    (this->*_dice.OneOf(Baits))();
    _shop.Wait(3s * _dice.Fraction());
    if (_dice.Percent(3)) return Erase();  // rarely, or most of the run would be spent on the first level
    (this->*_dice.OneOf(Blows))();
}

void Mischief::ChangeLanguage() {
    const std::string language = "Language_" + _dice.OneOf(Localization::Locales()).code;
    FromThePause({"SettingsButton", "LanguageButton", language});
}

void Mischief::RenameTheShop() {
    TapThrough({"ShopSign"});
    _rig.logbook.Note("type a name");
    _shop.GetApp().Queue(TextInput{_dice.OneOf(ShopNames), _dice.OneOf(ShopNames), _dice.Percent(50)});
    _shop.Step();
}

// Escape opens the pause screen even where its button is covered.
void Mischief::FromThePause(std::initializer_list<std::string_view> buttons) {
    if (!Shop::IsShown("PauseScreen") && !_paws.TryMake(Gesture::Tap("PauseButton"))) {
        PressEscape();
        _shop.Step();
    }
    TapThrough(buttons);
}

void Mischief::TapThrough(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) _paws.TryMake(Gesture::Tap(path));
}

// The machine

void Mischief::Linger() {
    for (int frames = _dice.Between(1, _dice.Percent(85) ? 20 : 120); frames > 0; --frames) _shop.Step();
}

void Mischief::Stall() {
    const int frames = _dice.Between(1, _dice.Percent(80) ? 6 : 200);
    const float seconds = _dice.OneOf(std::array{0.0f, 0.001f, 0.1f, 0.25f, 0.5f, 1.0f, 3600.0f});
    _rig.logbook.Note(fmt::format("{} frame(s) of {} s", frames, seconds));
    for (int frame = 0; frame < frames; ++frame) _shop.Step(seconds);
}

void Mischief::ToggleFocus() {
    _focused = !_focused;
    _rig.logbook.Note(_focused ? "gain the focus" : "lose the focus");
    _shop.GetApp().SetFocused(_focused);
    if (!_focused) _rig.GetReferee().CheckComboIsStored();
    _shop.Step();
}

void Mischief::SendToTheBackground() {
    _rig.logbook.Note("to the background and back");
    _shop.GetApp().SetPaused(true);
    _rig.GetReferee().CheckComboIsStored();
    _shop.GetApp().SetPaused(false);
    _shop.Step();
}

void Mischief::Resize() {
    const Viewport screen = _dice.OneOf(Screens);
    _rig.logbook.Note(fmt::format("resize to {} x {}", screen.pixels.x, screen.pixels.y));
    _shop.GetApp().Resize(screen);
    _shop.Step();
}

void Mischief::QuitAndReturn() {
    const bool killed = _dice.Percent(50);
    _rig.logbook.Note(killed ? "kill and launch" : "quit and launch");
    _focused = true;
    if (killed) return _rig.KillAndLaunch();
    _rig.Launch();
}

}  // namespace Zarnel2::Autoplay
