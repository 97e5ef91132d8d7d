// What has happened in a run so far.
#pragma once

#include <string>

#include "Engine/Render/Hasher.h"

namespace Zarnel2::Autoplay {

struct Figures {
    long frames = 0;
    /// As the player would have lived them.
    double seconds = 0;
    std::size_t actions = 0;
    int launches = 0;
    int levelsCompleted = 0;
    int gamesFinished = 0;
    int heartsEarned = 0;
    int heartsLost = 0;
    int wrongCups = 0;
    int restarts = 0;
    int erases = 0;
    int inspections = 0;
    /// Of every action and its frame, for telling whether two runs were the same.
    Hasher fingerprint;

    /// On one line.
    std::string ToJson(std::uint32_t seed, bool passed) const;
};

}  // namespace Zarnel2::Autoplay
