// How many of the things that could leak there are.
#pragma once

#include <optional>
#include <string>

namespace Zarnel2::Autoplay {

struct Census {
    int nodes = 0;
    int routines = 0;
    int subscriptions = 0;

    static Census Take();
    /// Activates every node first, which leaves the scene unfit for play.
    static Census TakeWithEverythingAwake();

    /// Describes what there is too much of, if anything.
    std::optional<std::string> FindGrowthOver(const Census& most) const;
};

}  // namespace Zarnel2::Autoplay
