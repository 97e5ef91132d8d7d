// One half of the cup's picture. It remembers what it last drew, so that what is new arrives with an animation.
#pragma once

#include <array>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "UI/Counter/CupLook.h"

namespace Zarnel2::UI {

class CupHalf {
public:
    /// `owner` runs the animations. Both it and `look` outlive the half.
    CupHalf(Domain::Side side, Component& owner, const CupLook& look) : _side(side), _owner(owner), _look(look) {}

    // Any of these may be left unset.
    Ref<Image> noodleImage, moundImage, packetImage, brothImage, soupHighlightOverlay;
    std::array<Ref<Image>, 2> toppings;
    /// Shows the noodle's id.
    Ref<Label> debugText;

    void ShowNoodle(const std::string& id);
    /// As a dry mound, or as broth once the hot water is in.
    void ShowSeasoning(const std::string& id, bool brothRevealed);
    /// `haunted` leaves the picture to the wrong-topping ghost; a new topping still wobbles.
    void ShowTopping(std::size_t slot, const std::string& id, bool haunted);
    /// No pour or fade of its own is under way: those hand a layer's alpha back only as they end.
    bool IsSettled() const { return !_pour.IsRunning() && !_brothFade.IsRunning(); }

private:
    void AnimateNewSeasoning(const std::string& id);
    bool TryStartPourAnimation(const std::string& id);
    void ShowMound(const std::string& id);
    void ShowBroth(const std::string& id, bool revealed);

    Domain::Side _side;
    Component& _owner;
    const CupLook& _look;

    std::string _noodle, _seasoning;
    std::array<std::string, 2> _toppings;
    bool _brothRevealed = false;
    RoutineHandle _pour, _brothFade, _sweep;
};

}  // namespace Zarnel2::UI
