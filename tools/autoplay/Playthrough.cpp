/*
 * Launches the game and lets the player work through the levels until enough are completed or the
 * final popup shows. A listener on the player's gestures stops the run when the player is about to
 * put a tutorial popup away.
 */
#include "Playthrough.h"

#include "Checks/Fault.h"
#include "Player/Lesson.h"
#include "Rig.h"

namespace Zarnel2::Autoplay {
namespace {

using namespace Testing;

constexpr Seconds LongestLevel = 10min;

// The player turns to the ring only when it has found nothing else to touch, so this gesture means
// that the popup's request was not understood.
void RefuseToSkipALesson(const Gesture& gesture) {
    const std::optional<Gesture> dismissal = Lesson::Dismissal();
    if (!dismissal || gesture.description != dismissal->description) return;
    throw Fault("the player cannot do what the tutorial says: {}", Shop::TextOf("TutorialText"));
}

bool IsGameFinished() {
    return Shop::IsShown("FinishedPopup");
}

}  // namespace

void PlayLevels(const Options& options, Logbook& logbook) {
    Rig rig(options, logbook);
    rig.Launch();
    const Subscription lessons = rig.player.OnGesture.Subscribe(RefuseToSkipALesson);
    const Figures& figures = logbook.figures;
    for (int levels = 1; levels <= options.levels && !IsGameFinished(); ++levels) {
        // The goal counts all levels completed since the start, while the time limit begins anew
        // with each round.
        rig.PlayWellUntil([&] { return figures.levelsCompleted >= levels || IsGameFinished(); }, LongestLevel);
    }
    // Nothing is tapped here: the gesture is only built, to learn whether a finger could reach the
    // button.
    if (figures.gamesFinished > 0 && !Gesture::Tap("FinishedPopup/ContinueButton")) {
        throw Fault("the last level has ended without its popup");
    }
}

}  // namespace Zarnel2::Autoplay
