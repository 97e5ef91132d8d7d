// Remembers what stood where, so that a shape whose picture is late can show the one it replaces for a moment longer.
// Without that, a customer would vanish for a frame on first blinking.
#pragma once

#include "Engine/Render/PictureCache.h"
#include "Engine/Render/Shape.h"

namespace Zarnel2::inline Engine {

class Understudies {
public:
    void BeginFrame();
    void Note(const Shape& shape, const Picture& picture);
    /// The picture of whatever has just left the shape's place, or null. It counts as shown in this frame too.
    const Picture* StandIn(const Shape& shape, std::span<const Shape> frame, const Atlas& atlas);

private:
    /// Where it stood is kept as its shape had it, and worked out only when a stand-in is looked for, which is seldom.
    struct Appearance {
        /// Of the subject with this id, in the place of `shape`.
        Appearance(std::uint64_t id, const Shape& shape, const Picture& shown)
            : subjectId(id), toScreen(shape.toScreen), size(shape.size), picture(shown) {}

        std::uint64_t subjectId = 0;
        Transform toScreen;
        Vec2 size{0};
        Picture picture;
        bool isTaken = false;  // by a shape that stands in its place, so that layers which change together each get one

        Rect Bounds() const { return toScreen.Bounds({Vec2{0}, size}); }
    };

    std::vector<Appearance> _current, _last;
};

}  // namespace Zarnel2::inline Engine
