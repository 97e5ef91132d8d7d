// The monkey's own source of chance, so that its throws leave the game's alone.
#pragma once

#include <iterator>
#include <random>

#include "Engine/Core/Math.h"

namespace Zarnel2::Autoplay {

class Dice {
public:
    explicit Dice(std::uint32_t seed) {
        std::seed_seq scrambled{seed};
        _bits.seed(scrambled);
    }

    std::uint32_t Bits() { return static_cast<std::uint32_t>(_bits()); }
    /// Both ends included.
    int Between(int least, int most) {
        return least + static_cast<int>(Bits() % static_cast<std::uint32_t>(most - least + 1));
    }
    bool Percent(int chance) { return Between(1, 100) <= chance; }
    float Fraction() { return static_cast<float>(Between(0, 1000)) / 1000; }
    Vec2 PointIn(const Rect& rect) { return rect.PointAt({Fraction(), Fraction()}); }

    template <class Range>
    auto OneOf(const Range& choices) {
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    std::mt19937 _bits;
};

}  // namespace Zarnel2::Autoplay
