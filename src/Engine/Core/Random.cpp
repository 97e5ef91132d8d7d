/*
 * Draws every number from one seeded Mersenne Twister, so the order of calls decides the results.
 */
#include "Engine/Core/Random.h"

#include <random>

#include "Engine/Core/Math.h"

namespace Zarnel2::inline Engine {
namespace {

// A float holds every 24-bit integer exactly, so Step does not round.
constexpr int FloatBits = 24;
constexpr float FloatSteps = 1 << FloatBits;

}  // namespace

struct Random::Generator {
    std::mt19937 bits;

    float Step() { return static_cast<float>(bits() >> (32 - FloatBits)); }
};

Random::Random(std::uint32_t seed) : _generator(new Generator{std::mt19937(seed)}) {}

Random::~Random() = default;

float Random::Value() {
    return Current()._generator->Step() / FloatSteps;
}

int Random::Below(int count) {
    const std::uint64_t bits = Current()._generator->bits();
    // Scales instead of taking a remainder: bits of 0x80000000 with a count of 6 give 3.
    return static_cast<int>(bits * static_cast<std::uint64_t>(std::max(count, 0)) >> 32);
}

float Random::Range(float min, float max) {
    // Dividing by the largest step lets the fraction reach exactly 1.
    return Lerp(min, max, Current()._generator->Step() / (FloatSteps - 1));
}

}  // namespace Zarnel2::inline Engine
