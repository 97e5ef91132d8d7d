// Cuts shapes into textured triangles: stretched, sliced into nine, tiled, or partly filled.
#pragma once

#include "Engine/Render/PictureCache.h"
#include "Engine/Render/Shape.h"

namespace Zarnel2::inline Engine {

/// A run along one side of a shape, and the texels of its picture that are spread over that run.
struct Strip {
    float from = 0, to = 0;
    float texelFrom = 0, texelTo = 0;

    float TexelAt(float position) const { return Lerp(texelFrom, texelTo, (position - from) / (to - from)); }
};

class Batcher {
public:
    void Clear() { _triangles.clear(); }
    void Add(const Shape& shape, const Picture& picture);
    std::span<const Vertex> Triangles() const { return _triangles; }

private:
    void AddQuad(const Shape& shape, Vec2 texelOrigin, const Strip& column, const Strip& row);

    std::vector<Strip> _columns, _rows;
    std::vector<Vertex> _triangles;
};

}  // namespace Zarnel2::inline Engine
