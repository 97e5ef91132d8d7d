// Sets text with Pango. It is set without hinting, so its lines break alike at every scale.
#pragma once

#include <pango/pangocairo.h>

#include "Engine/Render/Text.h"
#include "Host/Desktop/Owned.h"

namespace Zarnel2::Desktop {

class Typesetter {
public:
    Typesetter();

    Vec2 Measure(const TextBlock& block) const;
    /// With the top left of what `Measure` gives at the origin.
    void Draw(cairo_t* cairo, const TextBlock& block) const;

private:
    Owned<PangoLayout, g_object_unref> Set(const TextBlock& block) const;

    Owned<PangoContext, g_object_unref> _context;
};

}  // namespace Zarnel2::Desktop
