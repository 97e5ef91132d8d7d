// Pixels on their way from the rasteriser to the GPU.
#pragma once

#include <vector>

#include "Engine/Render/Texture.h"

namespace Zarnel2::inline Engine {

using Int2 = glm::ivec2;

/// Rows run from the top down with nothing between them. Alpha is premultiplied.
struct Bitmap {
    Int2 size{0};
    std::vector<Pixel> pixels;
    /// The host kept the picture where it painted it, since its graphics card takes it from there for much less than
    /// reading it back would cost. `pixels` is then empty, and only that host's Gpu can upload it.
    bool isKept = false;

    /// Makes it transparent, keeping its memory.
    void Reset(Int2 newSize) {
        Resize(newSize);
        Clear();
    }
    /// Gives it a size but no pixels, for whoever paints it to `Clear`, keeping its memory.
    void Resize(Int2 newSize) {
        size = newSize;
        pixels.clear();
        isKept = false;
    }
    /// Gives it all its pixels, transparent.
    void Clear() { Fill(Pixel{}); }
    /// Gives it all its pixels, of one colour.
    void Fill(Pixel pixel) { pixels.assign(static_cast<std::size_t>(size.x * size.y), pixel); }
    void Keep() {
        pixels.clear();
        isKept = true;
    }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
};

inline Pixel Premultiplied(Pixel straight) {
    const auto times = [&](int channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
    return {times(straight.r), times(straight.g), times(straight.b), straight.a};
}

}  // namespace Zarnel2::inline Engine
