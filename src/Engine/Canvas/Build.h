// The words that a scene is written in.
#pragma once

#include "Engine/Canvas/Controls.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"

namespace Zarnel2::inline Engine {

/// Where a new node goes in its parent.
struct Placement {
    Vec2 position{0};
    std::optional<Vec2> size;  // when absent, the sprite's native size
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};

    Placement Sized(float width, float height) const { return {position, Vec2{width, height}, anchorMin, anchorMax}; }
};

/// Its centre, from the top left of the 1080 x 1920 stage with y running down, as a drawing program has it.
/// For a parent that is centred on the stage.
inline Placement At(float x, float y) {
    return {{x - StageSize.x / 2, StageSize.y / 2 - y}};
}

/// Its centre, from its parent's centre with y running up.
inline Placement Offset(float x, float y) {
    return {{x, y}};
}

inline Placement Centred() {
    return {};
}

/// The whole of the parent, less a margin all round. In a chain from the root, that is the whole screen.
inline Placement Filling(float margin = 0) {
    return {.size = Vec2{-2 * margin}, .anchorMin = Vec2{0}, .anchorMax = Vec2{1}};
}

// These run on to the edges of a screen-filling parent. Their y values are the stage's, as in `At`.
Placement Band(float top, float bottom);
Placement BandAbove(float bottom);
Placement BandBelow(float top);

Node& AddNode(Node& parent, std::string name, const Placement& placement = Filling());
/// An empty sprite name leaves the sprite to be set later.
Image& AddImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement = Centred());
/// As large as fits without being distorted, whatever sprite it is given.
Image& AddFittedImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement);
Image& AddTiledImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement);
Wash& AddWash(Node& parent, std::string name, Color color, const Placement& placement = Filling());
Label& AddLabel(Node& parent, std::string name, const TextStyle& style, Color color, const Placement& placement);
/// An invisible rectangle that catches the pointer.
Node& AddHitArea(Node& parent, std::string name, const Placement& placement);
Button& AddButton(Node& parent, std::string name, std::string_view sprite, const Placement& placement);

}  // namespace Zarnel2::inline Engine
