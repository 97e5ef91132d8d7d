/*
 * Rolls one weighted mix for each call, then draws and plays tricks until enough frames have
 * passed. The count comes from the rig's figures and is looked at only between tricks, so a long
 * trick can overshoot the end. Focus and held fingers live in the Playground and carry over from
 * trick to trick, which is why they are put right after the last one.
 */
#include "Monkey/Mischief.h"

#include "Monkey/FingerTricks.h"
#include "Monkey/MachineTricks.h"
#include "Monkey/ScreenTricks.h"
#include "Monkey/ServingTricks.h"

namespace Zarnel2::Autoplay {
namespace {

using namespace Tricks;

struct Trick {
    int weight;
    void (*play)(Playground&);
};

// clang-format off
constexpr Trick Repertoire[] = {
    {60, PlayOneMove},
    {200, PlayInHaste},
    {20, ServeAWrongCup},
    {16, ServeAtTheLastMoment},
    {50, OfferCandy},

    {100, Tap},
    {60, Drag},
    {80, Fidget},
    {40, DoubleTap},
    {60, UseTwoFingers},

    {25, PressEscape},
    {15, Pause},
    {3, Restart},
    {1, Erase},
    {8, VisitTheMenu},
    {20, Ambush},
    {3, ChangeLanguage},
    {4, RenameTheShop},

    {200, Linger},
    {30, Stall},
    {15, ToggleFocus},
    {10, SendToTheBackground},
    {10, Resize},
    {1, QuitAndReturn},
};
// clang-format on

// Always the same mix would always make the same kind of mess, so each romp has its favourites.
std::vector<Trick> MixTricks(Dice& dice) {
    std::vector<Trick> mix(std::begin(Repertoire), std::end(Repertoire));
    for (Trick& trick : mix) trick.weight *= dice.OneOf(std::array{1, 1, 10, 10, 40});
    return mix;
}

const Trick& DrawFrom(const std::vector<Trick>& mix, Dice& dice) {
    int weights = 0;
    for (const Trick& trick : mix) weights += trick.weight;
    // With weights 60, 200 and 20, a lot of 65 falls to 5 and then to -195, so the second trick is
    // drawn. The lot is never above the sum, so the search always finds a trick.
    int lot = dice.Between(1, weights);
    return *std::ranges::find_if(mix, [&](const Trick& trick) { return (lot -= trick.weight) <= 0; });
}

}  // namespace

void MakeMischief(Rig& rig, Dice& dice, int frames) {
    Playground at{rig, dice};
    const std::vector<Trick> mix = MixTricks(dice);
    const long end = rig.logbook.figures.frames + frames;
    while (rig.logbook.figures.frames < end) DrawFrom(mix, dice).play(at);
    at.paws.LiftAll();
    if (!at.focused) ToggleFocus(at);
}

}  // namespace Zarnel2::Autoplay
