// The game's one source of chance. The standard distributions differ between libraries, so the ranges are made here
// and a seed gives the same game on every platform.
#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

class Random : public Ambient<Random> {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// Uniform in [0, 1).
    static float Value();
    /// Uniform in [0, count); 0 when there is nothing to choose from.
    static int Below(int count);
    /// `choices` must not be empty.
    template <class List>
    static const auto& OneOf(const List& choices) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
    }
    /// Uniform in [min, max], both ends included.
    static float Range(float min, float max);

private:
    struct Generator;  // keeps <random> out of every file that throws a die
    std::unique_ptr<Generator> _generator;
};

}  // namespace Zarnel2::inline Engine
