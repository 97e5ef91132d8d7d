// All that the renderer needs of a graphics card: one square texture, and triangles drawn from it.
#pragma once

#include <span>

#include "Engine/Render/Bitmap.h"

namespace Zarnel2::inline Engine {

struct Vertex {
    Vec2 position;  // in pixels, from the screen's top left
    Vec2 texel;     // likewise in the texture
    Pixel color;    // premultiplied

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

class Gpu {
public:
    virtual ~Gpu() = default;

    virtual int LargestTextureSide() const = 0;
    /// What the texture held is lost.
    virtual void ResizeTexture(int side) = 0;
    /// A kept bitmap comes from this Gpu's own host.
    virtual void Upload(Int2 corner, const Bitmap& bitmap) = 0;
    /// Clears the screen and blends the triangles onto it, in one draw call.
    virtual void Draw(Vec2 screenSize, std::span<const Vertex> triangles) = 0;
};

}  // namespace Zarnel2::inline Engine
