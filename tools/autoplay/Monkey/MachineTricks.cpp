/*
 * Lets frames pass, short, long or many, and calls the app directly for changes of focus, pauses
 * and resizes. The tricks that do more than idle write their note before they act, so the logbook
 * already names the cause if a step throws. The playground's focus flag must agree with the app,
 * so both ToggleFocus and a relaunch set it.
 */
#include "Monkey/MachineTricks.h"

namespace Zarnel2::Autoplay::Tricks {
namespace {

const std::array<Viewport, 6> Screens{{{StageSize},
                                       {{540, 960}},
                                       {{1170, 2532}, {.top = 141, .bottom = 102}},
                                       {{1536, 2048}},
                                       {{1920, 1080}},
                                       {{100, 100}}}};

}  // namespace

void Linger(Playground& at) {
    // The inner throw picks the upper limit first: 20 frames in 85 cases of 100, otherwise 120.
    for (int frames = at.dice.Between(1, at.dice.Percent(85) ? 20 : 120); frames > 0; --frames) at.shop.Step();
}

void Stall(Playground& at) {
    const int frames = at.dice.Between(1, at.dice.Percent(80) ? 6 : 200);
    const float seconds = at.dice.OneOf(std::array{0.0f, 0.001f, 0.1f, 0.25f, 0.5f, 1.0f, 3600.0f});
    at.rig.logbook.Note(fmt::format("{} frame(s) of {} s", frames, seconds));
    for (int frame = 0; frame < frames; ++frame) at.shop.Step(seconds);
}

void WalkAway(Playground& at) {
    at.rig.logbook.Note("away for over two minutes");
    // The note holds while LongestFrame is above 0.3 s, as 400 x 0.3 s = 120 s.
    for (int frame = 0; frame < 400; ++frame) at.shop.Step(Time::LongestFrame);
}

void ToggleFocus(Playground& at) {
    at.focused = !at.focused;
    at.rig.logbook.Note(at.focused ? "gain the focus" : "lose the focus");
    at.shop.GetApp().SetFocused(at.focused);
    // Checked before the next step, so the loss of focus itself must have stored the combo, not
    // some later frame.
    if (!at.focused) at.rig.GetReferee().CheckComboIsStored();
    at.shop.Step();
}

void SendToTheBackground(Playground& at) {
    at.rig.logbook.Note("to the background and back");
    at.shop.GetApp().SetPaused(true);
    at.rig.GetReferee().CheckComboIsStored();
    at.shop.GetApp().SetPaused(false);
    at.shop.Step();
}

void Resize(Playground& at) {
    const Viewport screen = at.dice.OneOf(Screens);
    at.rig.logbook.Note(fmt::format("resize to {} x {}", screen.pixels.x, screen.pixels.y));
    at.shop.GetApp().Resize(screen);
    at.shop.Step();
}

void QuitAndReturn(Playground& at) {
    const bool killed = at.dice.Percent(50);
    at.rig.logbook.Note(killed ? "kill and launch" : "quit and launch");
    // The playground outlives the relaunch; a stale false would make the next ToggleFocus report a
    // gain of focus.
    at.focused = true;
    if (killed) return at.rig.KillAndLaunch();
    at.rig.Launch();
}

}  // namespace Zarnel2::Autoplay::Tricks
