// Turning art and text into pixels, which only the host can do.
#pragma once

#include <chrono>

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Text.h"

namespace Zarnel2::inline Engine {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Where something goes in a bitmap.
struct Imprint {
    Vec2 origin{0};  // the pixel position of its top left corner
    Vec2 scale{1};   // pixels to a canvas unit
    /// Whether the host may keep the picture where it painted it (see `Bitmap::isKept`). It must then leave the
    /// gutter round the picture transparent, since nothing will clear it afterwards.
    bool mayBeKept = false;
};

/// Implemented by the host. The bitmap comes sized but without its pixels, which a host that is not ready yet would
/// have had cleared for nothing: one that paints on it calls `Clear` first. False means "not yet": the host has started
/// whatever it must wait for, and is asked again later for the same size.
class Rasteriser {
public:
    virtual ~Rasteriser() = default;
    /// Throws an AssetError for a document that cannot be drawn.
    virtual bool Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) = 0;
    /// The lines are aligned within the text's measured size.
    virtual bool Paint(const MeasuredText& text, const Imprint& imprint, Bitmap& into) = 0;
    /// Waits for what has been started, but no longer than `limit`. A host that cannot wait does nothing.
    virtual void Await([[maybe_unused]] Milliseconds limit) {}
    /// How far apart the sizes are at which art is painted, as a ratio; 1 paints it at exactly its size. One that
    /// paints slowly has art painted a little large and shrunk to fit, so that a nudge in size needs no new picture.
    virtual float SizeStep() const { return 1; }
};

}  // namespace Zarnel2::inline Engine
