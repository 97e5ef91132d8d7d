// A picture that the game paints pixel by pixel. It is drawn with bilinear filtering and clamped edges.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Zarnel2::inline Engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

class Texture {
public:
    Texture(int width, int height)
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height)) {}

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Rows run from the bottom up, as the canvas does. Alpha is straight.
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    void Fill(Color color) { std::fill(_pixels.begin(), _pixels.end(), Pixel::From(color)); }

    /// Has the renderer pick up what was painted.
    void Upload() { _revision = ++_lastRevision; }
    /// No two textures, and no two uploads of one, have the same.
    std::uint64_t Revision() const { return _revision; }

private:
    static inline std::uint64_t _lastRevision = 0;

    int _width, _height;
    std::vector<Pixel> _pixels;
    std::uint64_t _revision = ++_lastRevision;
};

}  // namespace Zarnel2::inline Engine
