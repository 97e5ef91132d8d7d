// All that the renderer needs of a graphics card: one square texture, and triangles drawn from it.
#pragma once

#include <algorithm>
#include <span>

#include "Engine/Render/Bitmap.h"

namespace Zarnel2::inline Engine {

struct Vertex {
    Vec2 position;  // in pixels, from the screen's top left
    Vec2 texel;     // likewise in the texture
    Pixel color;    // premultiplied

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// A range of the triangles' vertices, by their index.
struct VertexRange {
    std::size_t from = 0, to = 0;

    friend bool operator==(const VertexRange&, const VertexRange&) = default;

    bool IsEmpty() const { return to <= from; }
    /// The range that covers both.
    VertexRange With(const VertexRange& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {std::min(from, other.from), std::max(to, other.to)};
    }
};

class Gpu {
public:
    virtual ~Gpu() = default;

    virtual int LargestTextureSide() const = 0;
    /// What the texture held is lost.
    virtual void ResizeTexture(int side) = 0;
    /// A kept bitmap comes from this Gpu's own host.
    virtual void Upload(Int2 corner, const Bitmap& bitmap) = 0;
    /// Says that the triangles of the next `Draw` differ from those of the last one only within `changed`, which also
    /// covers any that the last one did not have; none means none differ. What is noted before one `Draw` adds up. A
    /// Gpu that keeps the triangles from one draw to the next need send only these; one that is told nothing sends
    /// them all.
    virtual void NoteChanged([[maybe_unused]] std::span<const VertexRange> changed) {}
    /// Clears the screen and blends the triangles onto it, in one draw call.
    virtual void Draw(Vec2 screenSize, std::span<const Vertex> triangles) = 0;
};

}  // namespace Zarnel2::inline Engine
