// What one frame shows, back to front. It names art and text, not pixels, and holds until the next frame begins.
#pragma once

#include <variant>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Viewport.h"

namespace Zarnel2::inline Engine {

struct Sprite;
struct MeasuredText;
class Texture;

enum class SpriteFit {
    Stretch,  // a sprite with slices keeps its borders at their native size, or shrinks them when they do not fit
    Tile,     // repeated at its native size, from the top centre of the rectangle
};

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    SpriteFit fit = SpriteFit::Stretch;
    float fill = 1;  // the part of the rectangle, from its left edge, that is shown

    friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

struct SolidDraw {
    friend bool operator==(const SolidDraw&, const SolidDraw&) = default;
};

struct DrawItem {
    std::variant<SolidDraw, SpriteDraw, const MeasuredText*, const Texture*> content;
    Rect rect;            // what the content covers, in its node's space
    Transform transform;  // from that space to the world
    Color color;          // multiplies the content
};

struct DrawList {
    Viewport viewport;
    std::vector<DrawItem> items;
};

}  // namespace Zarnel2::inline Engine
