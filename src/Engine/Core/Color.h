// A colour with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarnel2::inline Engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Bits above the low 24 are ignored: 0xFF8000 gives r = 1, g = 128 / 255 (about 0.5) and b =
    // 0.
    static constexpr Color Rgb(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, 1};
    }
    /// Reads "#rrggbb".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators work on alpha as well and do not clamp, so a difference may be negative. Lerp
    // relies on that: a quarter of the way from White to Clear is 1 + (0 - 1) * 0.25 = 0.75 in
    // each channel.
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Zarnel2::inline Engine
