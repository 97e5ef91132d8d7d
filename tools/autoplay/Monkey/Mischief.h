// All that the monkey does to a running game, with enough good play among it for levels to be won.
#pragma once

#include "Monkey/Paws.h"

namespace Zarnel2::Autoplay {

class Mischief {
public:
    Mischief(Rig& rig, Dice& dice) : _rig(rig), _shop(rig.shop), _dice(dice), _paws(rig, dice) {}

    void PlayOneTrick();
    /// Lifts every finger and gives the focus back.
    void Stop();

private:
    struct Trick {
        int weight;
        void (Mischief::*play)();
    };
    static const std::vector<Trick> Tricks;

    // Play
    void PlayOneMove() { _rig.player.Act(); }
    void PlayInHaste();
    void ServeACup() { _paws.TryMake(FillTheCup()); }
    void ServeAWrongCup();
    void ServeAtTheLastMoment();
    void OfferCandy() { _paws.TryMake(Gesture::Tap("CandyTray")); }
    /// Gives the serve that is left to do, if the cup came that far.
    std::optional<Gesture> FillTheCup();

    // Fingers
    void Tap() { _paws.Make(_paws.AnyTap()); }
    void Drag() { _paws.Make(_paws.AnyDrag()); }
    void Fidget() { _paws.Fidget(); }
    void DoubleTap();
    void UseTwoFingers();
    Gesture AnyGesture();

    // Screens
    void PressEscape();
    void Pause();
    void Restart() { FromThePause({"RestartButton"}); }
    void Erase() { FromThePause({"SettingsButton", "EraseButton", "EraseConfirmButton"}); }
    void VisitTheMenu() { FromThePause({"MenuButton"}); }
    void Ambush();
    void ChangeLanguage();
    void RenameTheShop();
    void FromThePause(std::initializer_list<std::string_view> buttons);
    void TapThrough(std::initializer_list<std::string_view> paths);

    // The machine
    void Linger();
    void Stall();
    void ToggleFocus();
    void SendToTheBackground();
    void Resize();
    void QuitAndReturn();

    Rig& _rig;
    Testing::Shop& _shop;
    Dice& _dice;
    Paws _paws;
    bool _focused = true;
};

}  // namespace Zarnel2::Autoplay
