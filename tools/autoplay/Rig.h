// The shipped game as every job runs it: on the storage that the options ask for, with a player at hand, a referee
// watching, and all that is done noted in the logbook.
#pragma once

#include "Checks/Referee.h"
#include "Host/Desktop/Storage/AnalyticsFile.h"
#include "Host/Desktop/Storage/PreferenceFile.h"
#include "Logbook.h"
#include "Options.h"
#include "Player/Player.h"
#include "Support/Shop.h"

namespace Zarnel2::Autoplay {

class Rig {
public:
    /// The game is not running until `Launch`.
    Rig(const Options& options, Logbook& book);
    ~Rig() { Quit(); }

    Logbook& logbook;
    Testing::Shop shop = Testing::Shop::AtTitle();
    Player player{shop};

    /// To the title screen, with what is stored.
    void Launch();
    void LaunchWith(const PreferenceValues& stored);
    /// The same after a death that left the game no time to store anything.
    void KillAndLaunch() { LaunchWith(_storage.Load()); }
    /// Launches into level 60, and plays until three customers queue with orders and two sit on the bench.
    void LaunchFullShop();
    /// What is stored for a player who has come so far, and has been through every tutorial.
    PreferenceValues SavedGame(const Domain::GameSaveData& record);

    const Referee& GetReferee() const { return *_referee; }
    /// A player who reads the orders right serves no wrong cup, so here one is a Fault.
    void PlayWellUntil(const std::function<bool()>& goal, Testing::Seconds limit);

private:
    void EndFrame();
    void Quit();

    std::optional<Desktop::PreferenceFile> _preferenceFile;
    std::optional<Desktop::AnalyticsFile> _analyticsFile;
    WatchedStorage _storage;
    std::optional<Referee> _referee;
    Subscription _frames, _gestures, _wrongCups;
};

}  // namespace Zarnel2::Autoplay
