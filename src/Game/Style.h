// The colours, measures, text styles and drawing orders that all parts of the scene share.
#pragma once

#include "Engine/Canvas/Label.h"

namespace Zarnel2::Game {

inline constexpr Color Ink = Color::Rgb(0x4A2C21);

/// The counter's far edge, where the floor ends and the queue stands. From the top of the stage.
inline constexpr float CounterTop = 1180;

/// No text is set smaller than this: 11 points on a phone.
inline constexpr float SmallestText = 30;

/// One line that shrinks when a translation is long.
constexpr TextStyle OneLine(float fontSize) {
    return {.fontSize = fontSize, .minFontSize = SmallestText};
}

constexpr TextStyle Paragraph(float fontSize, TextAlign align = TextAlign::Centre) {
    return {
        .fontSize = fontSize, .bold = false, .align = align, .wrap = true, .minFontSize = SmallestText, .markup = true};
}

/// What lies over the shop. Order bubbles raise themselves through the orders from 100 to 32000.
namespace Layer {
inline constexpr int Hud = 32100;
inline constexpr int Flights = 32150;
inline constexpr int ZoomedWall = 32300;
inline constexpr int Celebration = 32400;
inline constexpr int TutorialOverlay = 33000;
inline constexpr int TutorialTarget = 33100;
inline constexpr int TutorialText = 33200;
/// The game can be paused under any tutorial popup, and a tap on it is none of the popup's.
inline constexpr int PauseButton = 33250;
inline constexpr int Drag = 33300;
inline constexpr int DebugPanel = 33400;
inline constexpr int Screens = 34000;
}  // namespace Layer

}  // namespace Zarnel2::Game
