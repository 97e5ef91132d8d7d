// A draw item as it lies on the screen, measured in pixels.
#pragma once

#include "Engine/Render/Subject.h"

namespace Zarnel2::inline Engine {

struct Shape {
    Subject subject;
    /// From pixels right and down of its top left corner to the screen. It turns and mirrors, but does not scale.
    Transform toScreen;
    Vec2 size{0};
    /// The size at which its subject appears: that of one tile, or of a sliced sprite before it is stretched.
    Vec2 subjectSize{0};
    Pixel color;  // premultiplied

    bool isNew = false;       // its subject was not shown in the last frame
    bool isResizing = false;  // it was not this size in the last frame
    bool isSnapped = false;   // it is upright and at rest, and has been moved onto whole pixels
    /// The projector's for its draw item, which it keeps from frame to frame for as long as it can follow that item.
    /// No other shape of the frame has it.
    std::size_t slot = 0;

    Rect Bounds() const { return toScreen.Bounds({Vec2{0}, size}); }
};

}  // namespace Zarnel2::inline Engine
