// Decides what is rasterised in each frame, and at what size, within a budget of time.
//
// What keeps its size gets a picture of exactly that size, or of the next size up on the rasteriser's ladder. What is
// growing or shrinking makes do with a near one, and gets another only every so often. First comes whatever has no
// picture at all, then better pictures, and with time to spare, sprites that have not been shown yet.
#pragma once

#include "Engine/Render/PictureCache.h"
#include "Engine/Render/Shape.h"

namespace Zarnel2::inline Engine {

struct PaintFigures {
    Milliseconds time{0};  // spent rasterising, uploading and waiting for the rasteriser
    int painted = 0;
    int missing = 0;  // shapes that have no picture yet
    int rough = 0;    // shapes that are waiting for a better one
    int cold = 0;     // sprites that are still to be warmed
    /// Most of the frame is new, as when one screen follows another. It is painted whole, however long that takes.
    bool isCut = false;

    bool IsSharp() const { return missing + rough == 0; }
    /// Nothing is left to do: until something changes, frames do not touch the heap.
    bool IsIdle() const { return IsSharp() && painted + cold == 0; }
};

class Painter {
public:
    using Timer = Milliseconds (*)();

    /// No picture is begun after this much of a frame, unless the host gives a budget of its own.
    static constexpr Milliseconds Budget{3};

    Painter(Rasteriser& rasteriser, Gpu& gpu, int textureSide, Timer now);

    /// A cut is painted whole whatever the budget. In any other frame, a first picture is begun even when the
    /// budget is spent, or nothing would ever come in a frame that is always late.
    PaintFigures PaintFor(std::span<const Shape> shapes, float pixelsPerUnit, Milliseconds budget = Budget);
    const Atlas& GetAtlas() const { return _cache.GetAtlas(); }
    /// Null while the shape has nothing to show. It must be one of the shapes of the last `PaintFor`.
    const Picture* PictureFor(const Shape& shape);

private:
    enum class Need { Nothing, Better, Any };

    Vec2 Fitted(const Subject& subject, Vec2 size) const;
    Vec2 OnLadder(Vec2 extent, Vec2 nativeSize) const;
    /// What is worked out for a shape, and its picture again once that may have moved. It is kept from frame to frame
    /// for as long as the shape in its slot shows the same art or text at the same size.
    struct Look {
        std::uint64_t subjectId = 0;
        Vec2 subjectSize{0};
        Vec2 exactExtent{0};
        const Picture* picture = nullptr;
        bool isPictureFound = false;  // since its subject was last painted, or a page was turned

        /// A texture may be followed by another of another size at the same address, so it is fitted every frame.
        bool IsFor(const Shape& shape) const {
            return shape.subject.IsVector() && subjectId == shape.subject.Id() && subjectSize == shape.subjectSize;
        }
    };

    Look& LookOf(const Shape& shape) { return _looks[shape.slot]; }
    Vec2 ExactExtent(const Shape& shape) { return LookOf(shape).exactExtent; }
    bool Suits(const Picture& picture, const Shape& shape);
    Vec2 NextExtent(const Shape& shape);
    Need NeedOf(const Shape& shape);

    struct Met {
        int left = 0;           // shapes that are still in need
        int wantingBetter = 0;  // shapes found in need of a better picture, as they were passed
    };
    Met Meet(Need need, std::span<const Shape> shapes);
    void MeetAll(std::span<const Shape> shapes);
    void Await(Milliseconds limit);
    void Warm(float pixelsPerUnit);
    bool Paint(const Subject& subject, Vec2 extent);
    /// Those of the subject with this id, or all when it is null.
    void ForgetPictures(std::optional<std::uint64_t> subjectId);
    void LookAt(std::span<const Shape> shapes);

    Rasteriser& _rasteriser;
    PictureCache _cache;
    Timer _now;
    PaintFigures _figures;
    Milliseconds _budget = Budget;
    int _begunInFrame = 0;  // pictures, painted or not yet
    float _sharpness = 1;   // texels to a pixel
    float _sizeStep;
    std::vector<Look> _looks;          // of each of the shapes, by its slot
    std::vector<const Sprite*> _cold;  // the next to be warmed is last
    std::size_t _spritesKnown = 0;
};

}  // namespace Zarnel2::inline Engine
