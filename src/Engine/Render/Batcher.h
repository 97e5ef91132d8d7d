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

/// Most shapes are as they were in the last frame, so a shape that comes in the same turn as one of those, and is as
/// it was, takes a copy of its triangles.
class Batcher {
public:
    /// Begins a frame. The triangles of the last one hold until the next.
    void Clear();
    void Add(const Shape& shape, const Picture& picture);
    std::span<const Vertex> Triangles() const { return _triangles; }

private:
    /// All that a shape's triangles are made from, and where they went. Its subject's id is taken as it is added: by
    /// the next frame, a text that the shape points to may be gone.
    struct Batched {
        Shape shape;
        std::uint64_t subjectId = 0;
        Vec2 texelOrigin{0}, texels{0};
        std::size_t begin = 0, end = 0;

        bool IsMadeLike(const Batched& other) const;
    };

    void Cut(const Shape& shape, const Picture& picture);
    void AddQuad(const Shape& shape, Vec2 texelOrigin, const Strip& column, const Strip& row);

    std::vector<Strip> _columns, _rows;
    std::vector<Vertex> _triangles, _lastTriangles;
    std::vector<Batched> _batched, _lastBatched;
};

}  // namespace Zarnel2::inline Engine
