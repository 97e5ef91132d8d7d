// What a run has to show for itself: its figures and, should it fail, the last things that were done to the game.
#pragma once

#include <array>
#include <string_view>

#include "Checks/Figures.h"

namespace Zarnel2::Autoplay {

class Logbook {
public:
    /// Until its end, a crash or a sanitizer's report prints the last actions too. There can be one at a time.
    explicit Logbook(std::uint32_t seed);
    Logbook(const Logbook&) = delete;
    ~Logbook();

    Figures figures;

    void Note(std::string_view action);
    /// With the seed, to standard error. It is safe in a signal handler.
    void PrintLastActions() const;

private:
    using Line = std::array<char, 120>;

    Line _heading{};
    std::array<Line, 60> _lines{};
};

}  // namespace Zarnel2::Autoplay
