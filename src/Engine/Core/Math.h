// Points, rectangles and transforms of the plane.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// Inline, so that the game's namespaces name the engine's types without a prefix.
namespace Zarnel2::inline Engine {

using Vec2 = glm::vec2;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a fraction above 1 overshoots.
template <class T>
constexpr T Lerp(T from, T to, float fraction) {
    return fraction == 1.0f ? to : from + (to - from) * fraction;
}

constexpr float MoveToward(float value, float goal, float step) {
    return std::clamp(goal, value - step, value + step);
}

/// The fraction of the remaining way that something covers in `seconds` when it closes in on its goal at `rate` a
/// second, whatever the frame rate. A rate of 0 or less means at once.
inline float ApproachFraction(float rate, float seconds) {
    return rate > 0 ? 1 - std::exp(-rate * seconds) : 1;
}

/// Rises from 0 to 1 as `x` does, falls back to 0 at 2, and repeats.
inline float TriangleWave(float x) {
    return 1.0f - std::abs(std::fmod(x, 2.0f) - 1.0f);
}

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Rect {
    Vec2 min{0}, max{0};

    friend bool operator==(const Rect&, const Rect&) = default;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// Maps one space into another: the images of its two axes and of its origin.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    friend bool operator==(const Transform&, const Transform&) = default;

    static Transform From(Vec2 origin, float scale, float degrees) {
        if (degrees == 0) return {{scale, 0}, {0, scale}, origin};
        const float radians = degrees * Pi / 180;
        const Vec2 axis = Vec2{std::cos(radians), std::sin(radians)} * scale;
        return {axis, {-axis.y, axis.x}, origin};
    }

    /// `*this * From(origin, scale, degrees)` but for the sign of a zero, without multiplying by the zeros of its turn.
    Transform Then(Vec2 origin, float scale, float degrees) const {
        if (degrees != 0) return *this * From(origin, scale, degrees);
        return {x * scale, y * scale, Point(origin)};
    }

    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    float Scale() const { return glm::length(x); }

    /// A transform that has shrunk everything to a point has no inverse; the answer is then the origin.
    Vec2 InversePoint(Vec2 point) const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return Vec2{0};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y} / determinant;
    }

    /// The upright rectangle that just holds the transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                   std::abs(x.y) * size.x + std::abs(y.y) * size.y});
    }

    friend Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Point(inner.origin)};
    }
};

}  // namespace Zarnel2::inline Engine
