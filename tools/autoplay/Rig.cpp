/*
 * Binds the shop, the player, the storage and the logbook together for a job. The constructor sets
 * up options and listeners that outlast a launch; Launch then starts the game and adds a referee
 * and a listener for wrong cups. Quit undoes a launch, and runs before each new one and on
 * destruction. The counts in the logbook run on across launches.
 */
#include "Rig.h"

#include "Checks/Fault.h"

namespace Zarnel2::Autoplay {
namespace {

using namespace Testing;

// An empty folder means no file. Otherwise the file object is built in place, inside the optional,
// so it need not be movable.
template <class File>
std::optional<File> FileIn(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    return std::optional<File>(std::in_place, folder);
}

bool HasPatienceBars(std::initializer_list<std::string> customers) {
    return std::ranges::all_of(customers, [](const std::string& name) { return Shop::IsShown(name + "/Patience"); });
}

}  // namespace

// Members are initialised in the order of their declaration, so the shop and the preference file
// both exist by the time the storage chooses between them.
Rig::Rig(const Options& options, Logbook& book)
    : logbook(book),

      _preferenceFile(FileIn<Desktop::PreferenceFile>(options.dataFolder)),
      _analyticsFile(FileIn<Desktop::AnalyticsFile>(options.dataFolder)),
      _storage(_preferenceFile ? static_cast<PreferenceStorage&>(*_preferenceFile) : shop.storage) {
    if (!options.locale.empty() && !Localization::FindLocale(options.locale)) {
        throw Fault("there is no locale \"{}\"", options.locale);
    }
    // Quits what AtTitle began before its options and storage are replaced; Launch then starts on
    // the new ones.
    shop.Quit();
    shop.options = {.seed = options.seed, .deviceLanguage = options.locale};
    shop.preferenceStorage = &_storage;
    if (_analyticsFile) shop.analyticsSink = &*_analyticsFile;

    _gestures = player.OnGesture.Subscribe([this](const Gesture& gesture) { logbook.Note(gesture.description); });
    _frames = shop.AfterFrame.Subscribe([this] { EndFrame(); });
}

void Rig::Launch() {
    Quit();
    shop.Launch();
    ++logbook.figures.launches;
    _referee.emplace(shop, _storage, logbook.figures);
    // Subscribed anew after each launch, which also replaces the subscription of the launch
    // before.
    _wrongCups = Shop::Flow().OnIrreversibleWrong.Subscribe([this](const auto&) { ++logbook.figures.wrongCups; });
}

// The game is quit before the values are stored, so nothing that it saves on its way out can
// overwrite them.
void Rig::LaunchWith(const PreferenceValues& stored) {
    Quit();
    _storage.Store(stored);
    Launch();
}

void Rig::LaunchFullShop() {
    LaunchWith(SavedGame({.currentLevel = 60}));
    shop.EnterPlay();
    // Candy is offered again after every 4 s until all three places in the queue show a patience
    // bar. Only then does the wait for the bench begin.
    while (!HasPatienceBars({"QueueSlot0", "QueueSlot1", "QueueSlot2"})) {
        shop.Tap("CandyTray");
        shop.Wait(4s);
    }
    shop.WaitUntil([] { return HasPatienceBars({"BenchSeat0", "BenchSeat1"}); });
}

// Borrows the shop's in-memory storage: empties it, lets the helpers write to it, then puts the
// former contents back and returns what was written.
PreferenceValues Rig::SavedGame(const Domain::GameSaveData& record) {
    const PreferenceValues before = std::exchange(shop.storage.stored, {});
    shop.StoreRecord(record);
    shop.StoreTutorialsAsSeen();
    return std::exchange(shop.storage.stored, before);
}

// Compares with the count at the start, so wrong cups from earlier do not matter. A new one ends
// the play early, and is a Fault even if the goal was reached as well.
void Rig::PlayWellUntil(const std::function<bool()>& goal, Seconds limit) {
    const int wrongCups = logbook.figures.wrongCups;
    player.PlayUntil([&] { return goal() || logbook.figures.wrongCups > wrongCups; }, limit);
    if (logbook.figures.wrongCups > wrongCups) throw Fault("the cup that the bubble showed was judged wrong");
}

void Rig::EndFrame() {
    ++logbook.figures.frames;
    logbook.figures.seconds += Time::Delta(Clock::Real);
    // Real files give the game good reasons to warn. Without them it has none.
    for (const std::string& warning : std::exchange(shop.log, {})) {
        if (!_preferenceFile) throw Fault("the game has warned: {}", warning);
        fmt::print(stderr, "{}\n", warning);
    }
}

// The referee goes before the game that it watches. Clearing the recorded analytics and sounds
// gives the next launch empty lists. Without a referee the reset does nothing.
void Rig::Quit() {
    _referee.reset();
    shop.Quit();
    shop.analytics.lines.clear();
    shop.audio.started.clear();
}

}  // namespace Zarnel2::Autoplay
