// The base of the components that show something. A node has at most one.
#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Component.h"

namespace Zarnel2::inline Engine {

class Graphic : public Component {
public:
    Color color;
    /// Catches the pointer anywhere in its node's rectangle, even while it is transparent. Off unless asked for, so
    /// that decoration never steals a touch.
    bool hitTarget = false;
    /// When set, a hit target catches only the world points that this accepts.
    std::function<bool(Vec2)> hitFilter;

    /// `placed` comes with the node's rectangle and transform, and with `color` faded by the groups above. What is
    /// drawn is added to `list` and finished there, so that an item is copied no more often than it must be.
    virtual void Draw(const DrawItem& placed, DrawList& list) const = 0;
    /// True when `Draw` would add nothing, whatever it were given: a walk can then pass over the node.
    virtual bool IsBlank() const { return false; }
};

}  // namespace Zarnel2::inline Engine
