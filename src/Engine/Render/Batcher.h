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

/// Most shapes are as they were in the last frame, and in the same order, though others may have come or gone between
/// them. A shape that is as it was keeps its triangles where they are, or moves them to where its turn now begins.
class Batcher {
public:
    /// Begins a frame, over the triangles of the last one.
    void BeginFrame();
    void Add(const Shape& shape, const Picture& picture);
    /// This frame's, once all its shapes are in. They hold until the next frame begins.
    std::span<const Vertex> Triangles() const { return std::span(_triangles).first(_end); }
    /// Where this frame's triangles may differ from the last one's: all that has been written since `BeginFrame`, in
    /// order, as ranges that neither touch nor overlap.
    std::span<const VertexRange> Rewritten() const { return _rewritten; }

private:
    /// All that a shape's triangles are made from, and where they went. Its subject's id is taken as it is added: by
    /// the next frame, a text that the shape points to may be gone.
    struct Batched {
        /// Made where it is kept, since a shape is large to copy twice.
        Batched(const Shape& added, const Picture& picture, std::size_t first)
            : shape(added),
              subjectId(added.subject.Id()),
              texelOrigin(picture.Origin()),
              texels(picture.extent),
              begin(first) {}

        Shape shape;
        std::uint64_t subjectId = 0;
        Vec2 texelOrigin{0}, texels{0};
        std::size_t begin = 0, end = 0;

        bool IsMadeLike(const Batched& other) const;
        /// Whether it stands where `other` stood, or shows what it showed: then it takes the other's turn.
        bool Replaces(const Batched& other) const;
    };

    /// For a shape that is not as the next of the last frame's was: one a little further on that it is like, if any.
    /// What it passes, whether it finds one or takes the next one's turn, is not looked at again in this frame.
    const Batched* Predecessor(const Batched& batched);
    void Cut(const Shape& shape, const Picture& picture);
    /// Puts its triangles at `_end`, where room has been made for them.
    void AddQuad(const Shape& shape, Vec2 texelOrigin, const Strip& column, const Strip& row);
    /// Puts the last frame's triangles from `from` up to `to` next, unless they are already there.
    void Keep(std::size_t from, std::size_t to);
    /// Before this frame's triangles reach `end`, sets aside those of the last frame that may still be kept.
    void SaveBefore(std::size_t end);
    /// Triangles are written in order, so a range either follows on from the last or begins further on.
    void NoteRewritten(VertexRange range);

    std::vector<Strip> _columns, _rows;
    /// This frame's up to `_end`, and after that what is left of the last frame's, which ended at `_lastEnd`.
    std::vector<Vertex> _triangles;
    std::size_t _end = 0, _lastEnd = 0;
    /// The last frame's triangles from `_savedFrom` on, once this frame's have come to overwrite them.
    std::vector<Vertex> _saved;
    std::size_t _savedFrom = 0;
    bool _isSaved = false;
    std::vector<VertexRange> _rewritten;
    std::vector<Batched> _batched, _lastBatched;
    std::size_t _nextLast = 0;  // the first of `_lastBatched` that has not been passed
};

}  // namespace Zarnel2::inline Engine
