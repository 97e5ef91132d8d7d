/*
 * Repeats one cycle until the frames are used up: launch a rolled saved game, make mischief in it,
 * and after each romp walk back to the shop, inspect it and earn a heart. The figures are shared
 * with the logbook, and their frame count ends both loops. The inspector has to be the last
 * member, because its initializer already plays on the rig.
 */
#include "Monkey/Monkey.h"

#include "Checks/Fault.h"
#include "Domain/MemoryWallState.h"
#include "Monkey/Mischief.h"

namespace Zarnel2::Autoplay {
namespace {

using namespace Testing;

constexpr int LongestWayBack = 40;  // looks at the screen
constexpr Seconds LongestHeart = 2min;

}  // namespace

Monkey::Monkey(const Options& options, Logbook& logbook)
    : _framesToRun(options.monkeyFrames), _figures(logbook.figures), _dice(options.seed), _rig(options, logbook) {}

void Monkey::Run() {
    while (_figures.frames < _framesToRun) {
        LaunchSomeSavedGame();
        // Some games go on for long, so that a slow leak shows.
        int romps = _dice.Percent(90) ? _dice.Between(1, 3) : 15;
        while (romps-- > 0 && _figures.frames < _framesToRun) {
            MakeMischief(_rig, _dice, _dice.Between(100, 3000));
            Inspect();
        }
        _inspector.InspectAtTheEnd();
    }
}

Inspector Monkey::MeasureAFullShop() {
    // The Inspector is constructed by the return, so the full shop has been up for three seconds
    // by then.
    _rig.LaunchFullShop();
    _rig.shop.Wait(3s);
    return {};
}

void Monkey::LaunchSomeSavedGame() {
    const Domain::GameSaveData record = RollRecord();
    PreferenceValues stored = _rig.SavedGame(record);
    stored[std::string(Domain::MemoryWallState::KeyHighestLevel)] = record.currentLevel - 1;
    const bool untaught = _dice.Percent(record.currentLevel <= LastTutorialLevel ? 80 : 10);
    if (untaught) std::erase_if(stored, [](const auto& entry) { return entry.first.starts_with("zarn_tutorial"); });

    _rig.logbook.Note(fmt::format("launch on level {} with {} hearts{}", record.currentLevel,
                                  record.heartsInCurrentLevel, untaught ? ", untaught" : ""));
    // Taken from the monkey's dice, so that launches differ in their seeds while the whole run
    // still follows from one.
    _rig.shop.options.seed = _dice.Bits();
    _rig.LaunchWith(stored);
}

Domain::GameSaveData Monkey::RollRecord() {
    const Runtime::ZarnConfigSO& config = *Shop::Flow().config;
    const int last = config.LastLevel();
    // All seven candidates are rolled before one is picked. Braces evaluate from left to right, so
    // the throws keep their order for a given seed.
    const int level =
        _dice.OneOf(std::array{1, _dice.Between(1, LastTutorialLevel), _dice.Between(1, 30), _dice.Between(1, last),
                               _dice.Between(1, last), _dice.OneOf(Domain::MemoryWallState::MilestoneLevels), last});
    const int target = config.GetHeartsRequired(level);
    // With a target of 10, half of the games start at 9, one heart from the win; the rest start
    // anywhere from 0 to 10.
    const int hearts = _dice.Percent(50) ? target - 1 : _dice.Between(0, target);
    return {.currentLevel = level, .heartsInCurrentLevel = hearts, .comboStreak = _dice.Between(0, 30)};
}

void Monkey::Inspect() {
    _rig.logbook.Note("the monkey stops");
    WalkBackIntoTheShop();
    _inspector.Inspect(_rig.shop);
    if (_dice.Percent(50)) Inspector::CallTheRoll(_rig.shop);
    WalkBackIntoTheShop();  // a cup that was still on its way may have won the game

    // Read after the second walk back, so that a heart from a late cup does not pass for the one
    // the player must now earn.
    const int hearts = _figures.heartsEarned;
    _rig.PlayWellUntil([&] { return _figures.heartsEarned > hearts; }, LongestHeart);
    ++_figures.inspections;
}

void Monkey::WalkBackIntoTheShop() {
    bool wasInPlay = false;  // it takes a second look, because a zoomed wall may still be sliding in
    // The 40 looks, half a second apart, give the way back at least 20 s. A look that finds
    // something to tap starts the wait for two quiet looks again.
    for (int looks = 0; looks < LongestWayBack; ++looks) {
        _rig.shop.Wait(0.5s);
        std::optional<Gesture> tap = Player::WayIntoTheShop();
        if (!tap) tap = Gesture::Tap("ReplayButton");
        if (!tap && wasInPlay) return;
        wasInPlay = !tap && Shop::IsShown("GameScreen");
        if (tap) _rig.player.Make(*tap);
    }
    throw Fault("there is no way back into the shop");
}

}  // namespace Zarnel2::Autoplay
