// The twelve tutorial popups: what each points at, what it leaves lit and touchable, and where its text stands.
#pragma once

#include "Game/Counter.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Customers/VendingCustomersController.h"
#include "UI/Tutorial/TutorialFocusMask.h"

namespace Zarnel2::Game {

/// What the tutorial talks about.
struct TutorialSubjects {
    Runtime::OrderFlowController& flow;
    Runtime::QueueCustomersController& queue;
    Runtime::VendingCustomersController& bench;
    Counter counter;
};

void LayOutTutorialRows(UI::TutorialFocusMask& mask, const TutorialSubjects& subjects);

}  // namespace Zarnel2::Game
