// Decides what is rasterised in each frame, and at what size, within a budget of time.
//
// What keeps its size gets a picture of exactly that size. What is growing or shrinking makes do with a near one, and
// gets another only every so often. First comes whatever has no picture at all, then better pictures, and with time
// to spare, sprites that have not been shown yet.
#pragma once

#include <chrono>

#include "Engine/Render/PictureCache.h"
#include "Engine/Render/Shape.h"

namespace Zarnel2::inline Engine {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct PaintFigures {
    Milliseconds time{0};
    int painted = 0;
    /// Shapes that are left out of the frame, or shown with a stand-in, until their picture is made.
    int waiting = 0;
    /// Most of the frame is new, as when one screen follows another. It is painted whole, however long that takes.
    bool isCut = false;
};

class Painter {
public:
    using Timer = Milliseconds (*)();

    /// No picture is begun after this much of a frame.
    static constexpr Milliseconds Budget{3};

    Painter(Rasteriser& rasteriser, Gpu& gpu, int textureSide, Timer now);

    PaintFigures PaintFor(std::span<const Shape> shapes, float pixelsPerUnit);
    /// Null while the shape has nothing to show.
    const Picture* PictureFor(const Shape& shape) const { return _cache.Nearest(shape.subject, ExactExtent(shape)); }

private:
    enum class Need { Nothing, Better, Any };

    Vec2 Fitted(const Subject& subject, Vec2 size) const;
    Vec2 ExactExtent(const Shape& shape) const { return Fitted(shape.subject, shape.subjectSize); }
    Vec2 NextExtent(const Shape& shape) const;
    Need NeedOf(const Shape& shape) const;

    void Meet(Need need, std::span<const Shape> shapes);
    void WarmOne(float pixelsPerUnit);
    bool Paint(const Subject& subject, Vec2 extent);

    PictureCache _cache;
    Timer _now;
    PaintFigures _figures;
    float _sharpness = 1;              // texels to a pixel
    std::vector<const Sprite*> _cold;  // the next to be warmed is last
    std::size_t _spritesKnown = 0;
};

}  // namespace Zarnel2::inline Engine
