// Measures how fast and how frugal the game is, prints each figure beside its target, and fails when one is missed.
#include <benchmark/benchmark.h>

#include "FrameTargets.h"
#include "Host/Desktop/Heap.h"
#include "Launch.h"
#include "MeteredShop.h"
#include "Percentile.h"
#include "Player/Player.h"
#include "Probes/Probe.h"
#include "SlowDisk.h"

namespace Zarnel2::Bench {
namespace {

using namespace std::chrono_literals;
using Autoplay::Player;
using Testing::Shop;

// Both the level that is stored and the one that play has to get past.
constexpr int LateLevel = 100;
// The first is a ratio of times, the second a difference in megabytes.
constexpr double MostTimesBare = 2, MostMegabytesAboveBare = 80;

void StoreLateLevel(Shop& shop) {
    shop.StoreHistory({.currentLevel = LateLevel});
}

/// As someone in a hurry does, who leaves little time to paint ahead. Gives the frame in which the shop appears.
Frame HurryIntoTheShop(MeteredShop& shop) {
    // Taking the frames also empties the record, so what a story takes later begins after the cut.
    // This holds for callers that ignore the result, too.
    shop->Wait(1s);
    shop->Tap("StartButton");
    shop->WaitUntil([] { return Shop::TryFind("GameScreen") != nullptr; });
    return shop.TakeFrames().back();
}

void JudgeMemory(Scorecard& card, std::string_view when, double peak, double barePeak) {
    // A peak of 130 MB beside a bare 60 MB gives 70, which is within the 80 allowed.
    card.Judge(fmt::format("peak memory above the bare window's, {}", when), peak - barePeak, MostMegabytesAboveBare,
               "MB");
    card.Note(fmt::format("{:.1f} MB beside {:.1f} MB resident", peak, barePeak));
}

void StartUp(Scorecard& card) {
    constexpr int Rounds = 15;
    std::vector<Launch> bare, title;
    // The two probes take turns, so that a busy spell of the machine weighs on both. The median of
    // 15 is the 8th smallest, which one slow first start hardly moves; that one is told apart in
    // the note.
    for (int round = 0; round < Rounds; ++round) {
        bare.push_back(Launch::OfBareWindow());
        title.push_back(Launch::OfTitleScreen());
    }
    const double bareTime = Percentile(Median, bare, &Launch::milliseconds);
    const double titleTime = Percentile(Median, title, &Launch::milliseconds);
    // A title screen after 300 ms beside a bare window after 200 ms gives 1.5.
    card.Judge("time to the title screen, over the bare window's", titleTime / bareTime, MostTimesBare, "x");
    card.Note(
        fmt::format("{:.0f} ms beside {:.0f} ms, medians of {} starts each in turn; the very first took {:.0f} ms",
                    titleTime, bareTime, Rounds, title.front().milliseconds));
    JudgeMemory(card, "at the title screen", Percentile(Median, title, &Launch::peakMegabytes),
                Percentile(Median, bare, &Launch::peakMegabytes));
}

void Level100(Scorecard& card) {
    MeteredShop shop(StoreLateLevel);
    // Kept apart, because the cut would otherwise be judged as a frame of play.
    const Frame entry = HurryIntoTheShop(shop);
    Player(*shop).PlayUntil([] { return Shop::Level() > LateLevel; }, 10min);
    // These seconds are recorded as well, so the frames just after the level count in all the
    // figures below.
    shop->Wait(3s);

    const Frames frames = shop.TakeFrames();
    JudgeUpdates(card, frames);
    JudgeAllocations(card, "in play", frames);
    JudgeDrawCalls(card, frames);
    JudgeRasterising(card, "in play", frames);
    NoteCut(card, "from the loading screen to the shop", entry);
    // This is the highest that the process has reached since it began, so a story run earlier in
    // it would count too. Only StartUp is registered before this one, and it measures processes of
    // their own.
    JudgeMemory(card, "after the level", PeakMegabytes(), Launch::OfBareWindow().peakMegabytes);
    card.Note("of this process, so with the robot and the record of its frames");
}

/// Hearts won at level 100, each of them saved, with every sync of the disk as it is and then taking 200 ms.
void OnASlowDisk(Scorecard& card) {
    const auto play = [](std::chrono::milliseconds eachSync) {
        // Declared before the shop, so it is in force while the shop is set up and still is when
        // the shop is torn down.
        const SlowDisk disk(eachSync);
        MeteredShop shop(StoreLateLevel);
        HurryIntoTheShop(shop);
        Player(*shop).PlayUntil([] { return Shop::Hearts() >= 4; }, 5min);
        return shop.TakeFrames();
    };
    // The delay is one setting for the whole process, so the two plays have to run one after the
    // other. This one is finished, and its delay taken back, before the slow one starts.
    const Frames normal = play(0ms);
    JudgeSlowestOnASlowDisk(card, play(200ms), normal);
}

void StillMoments(Scorecard& card) {
    MeteredShop shop(StoreLateLevel);
    // Drops whatever was recorded on the way to this moment, then judges the frames of the wait
    // alone.
    const auto watch = [&](std::string_view when, Testing::Seconds time) {
        shop.TakeFrames();
        shop->Wait(time);
        JudgeAllocations(card, when, shop.TakeFrames());
    };
    shop->Step();  // the second frame opens the analytics file
    watch("on the title", 20s);
    shop->EnterPlay();
    watch("idle", 5s);

    shop->TakeAnyOrder();
    shop->Wait(1s);
    const Vec2 tray = Shop::PointOn("noodle_udon"), overCup = Shop::PointOn("CupLeft");
    shop->Press(tray);
    shop->MoveTo(overCup);
    // The finger stays down and still throughout. Frames from the press and the move were dropped
    // when the watch began.
    watch("holding a drag", 2s);
    shop->Release(overCup);
    shop->Serve();
    // Starts right after serving, while things still move. Moving and fading are no change, so
    // such frames have to do without allocations as well.
    watch("mid-animation", 2s);

    shop->Tap("PauseButton");
    watch("paused", 3s);
}

void Popups(Scorecard& card, const char* language) {
    MeteredShop shop([&](Shop& fresh) {
        StoreLateLevel(fresh);
        fresh.options.deviceLanguage = language;
    });
    HurryIntoTheShop(shop);
    shop->Wait(1s);
    // Leaves out the entry and the first second in the shop, so that the figure is about the
    // popups.
    shop.TakeFrames();
    // The order is a route: each target has to be on screen after the taps before it. The back
    // buttons are named with their screen, as both screens have one.
    for (const char* target : {"MemoryWall", "MemoryWall", "PauseButton", "HelpButton", "HelpScreen/BackButton",
                               "CustomizeButton", "CustomizeScreen/BackButton", "ResumeButton"}) {
        shop->Tap(target);
        shop->Wait(1s);
    }
    JudgeRasterising(card, "memory wall, pause, help and decorating", shop.TakeFrames());
}

void Tutorial(Scorecard& card, const char* language) {
    // No history is stored here, unlike in the other stories, so the game begins with its lessons.
    MeteredShop shop([&](Shop& fresh) { fresh.options.deviceLanguage = language; });
    const Frame entry = HurryIntoTheShop(shop);
    Player(*shop).PlayUntil([] { return Shop::Hearts() == 2; }, 5min);
    JudgeRasterising(card, "through the first lessons", shop.TakeFrames());
    NoteCut(card, "from the loading screen to the shop", entry);
}

/// Each is one story, told once: its figures are taken over its own frames, and not by repeating it.
template <class... Arguments>
void Register(Scorecard& card, const char* name, void (*story)(Scorecard&, Arguments...), Arguments... arguments) {
    // Name and arguments are copied, since the story runs long after this call. The scorecard is
    // held by reference and has to outlive the run.
    const auto run = [=, &card](benchmark::State& state) {
        card.BeginSection(name);
        try {
            while (state.KeepRunning()) story(card, arguments...);
        } catch (const std::exception& error) {
            // An exception ends this story only. It counts as a miss, so the whole run fails, but
            // the stories after it still get their turn.
            card.Fail(error.what());
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace
}  // namespace Zarnel2::Bench

int main(int argc, char** argv) {
    using namespace Zarnel2::Bench;
    // The title screen's probe begins with the same call, so both are measured with the heap
    // prepared alike.
    Zarnel2::Desktop::PrepareHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    Scorecard card;
    // Stories run in the order of registration, and the names are what a filter on the command
    // line picks from.
    Register(card, "StartUp", StartUp);
    Register(card, "Level100", Level100);
    Register(card, "OnASlowDisk", OnASlowDisk);
    Register(card, "StillMoments", StillMoments);
    Register(card, "Popups/en", Popups, "en");
    Register(card, "Popups/ja", Popups, "ja");
    Register(card, "Tutorial/en", Tutorial, "en");
    Register(card, "Tutorial/ja", Tutorial, "ja");
    const std::size_t stories = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    card.Print();
    // A filter that matches nothing runs no story and misses no target, so the number of stories
    // is checked as well.
    return stories > 0 && card.Misses() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
