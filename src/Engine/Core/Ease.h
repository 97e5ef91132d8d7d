// Easing curves. Each maps the elapsed fraction of a movement, 0 to 1, to the fraction of the way covered.
#pragma once

namespace Zarnel2::inline Engine {

using Easing = float (*)(float);

namespace Ease {

constexpr float Linear(float f) {
    return f;
}

constexpr float SmoothStep(float f) {
    return f * f * (3 - 2 * f);
}

constexpr float In(float f) {
    return f * f;
}

constexpr float Out(float f) {
    return 1 - In(1 - f);
}

constexpr float InOut(float f) {
    return f <= 0.5f ? 2 * In(f) : 1 - 2 * In(1 - f);
}

constexpr float OutCubic(float f) {
    return 1 - In(1 - f) * (1 - f);
}

/// Runs past the end and comes back.
constexpr float OutBack(float f) {
    constexpr float Pull = 1.70158f;  // which overshoots by a tenth
    const float g = f - 1;
    return 1 + (Pull + 1) * g * g * g + Pull * g * g;
}

}  // namespace Ease
}  // namespace Zarnel2::inline Engine
