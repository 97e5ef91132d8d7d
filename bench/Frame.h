// What one frame cost, and what was going on in it.
#pragma once

#include "Engine/Render/Painter.h"
#include "Meters.h"

namespace Zarnel2::Bench {

struct Frame {
    /// Input, update, layout and draw list, with the text measured, the sounds started and the files saved in them.
    Reading update;
    /// From the draw list to triangles, with the rasterising, but without the graphics driver's drawing.
    Reading render;
    PaintFigures painting;
    long drawCalls = 0;

    /// A finger went down or up, a routine started or ended, a sound started, or a node, a sprite or a text came or
    /// went. Moving, scaling, fading and tinting are no change.
    bool hasChange = false;
    int customers = 0;
};

using Frames = std::vector<Frame>;

}  // namespace Zarnel2::Bench
