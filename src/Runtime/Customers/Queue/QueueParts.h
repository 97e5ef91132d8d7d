// What the queue's sequences work on: its parts that take no time, in the order in which they need one another.
#pragma once

#include "Runtime/Customers/Queue/QueueIdleMotion.h"
#include "Runtime/Customers/Queue/QueueLayout.h"
#include "Runtime/Customers/Queue/QueuePatience.h"
#include "Runtime/Customers/Queue/QueueRoller.h"

namespace Zarnel2::Runtime {

struct QueueParts {
    QueueParts(Component& routineOwner, const QueueSettings& sceneSettings, QueuePresenter::TapHandler onTap)
        : owner(routineOwner), settings(sceneSettings), presenter(settings, line, std::move(onTap)) {}

    /// Runs every sequence of the queue, so that stopping its routines ends them all.
    Component& owner;
    const QueueSettings& settings;
    QueueLine line{settings};
    QueueRoller roller{settings, line};
    QueueLayout layout{settings, line};
    QueuePresenter presenter;
    QueuePatience patience{settings, line, presenter};
    QueueIdleMotion idleMotion{settings, line};
};

}  // namespace Zarnel2::Runtime
