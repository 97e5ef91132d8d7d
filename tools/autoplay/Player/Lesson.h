// The tutorial's popup, as a player takes it: by its words.
#pragma once

#include "Player/Gesture.h"

namespace Zarnel2::Autoplay::Lesson {

/// The tap that the popup on screen asks for. Nothing when there is none, or when it asks for the order's next move.
std::optional<Gesture> AskedTap();
/// A tap in the popup's ring, which puts it away.
std::optional<Gesture> Dismissal();

}  // namespace Zarnel2::Autoplay::Lesson
