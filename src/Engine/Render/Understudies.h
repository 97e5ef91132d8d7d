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
    struct Appearance {
        std::uint64_t subjectId = 0;
        Rect bounds;
        Picture picture;
    };

    std::vector<Appearance> _current, _last;
};

}  // namespace Zarnel2::inline Engine
