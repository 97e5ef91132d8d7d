/*
 * Rebuild first adds up the widths of the active children to settle one gap for all, then places
 * them from left to right about the row's centre.
 */
#include "Engine/Canvas/HorizontalLayout.h"

namespace Zarnel2::inline Engine {

void HorizontalLayout::Rebuild() const {
    const Node& row = GetNode();
    const Rect rect = row.LocalRect();
    float widths = 0;
    float gaps = -1;
    for (const auto& child : row.Children()) {
        if (!child->IsActiveSelf()) continue;
        widths += child->size.x;
        ++gaps;
    }

    // Three children of 100 in a row of 260 get at most (260 - 300) / 2 = -20, so they overlap to
    // fit.
    const float gap = gaps > 0 ? std::min(spacing, (rect.Size().x - widths) / gaps) : 0;
    float left = -(widths + gap * gaps) / 2;
    for (const auto& child : row.Children()) {
        if (!child->IsActiveSelf()) continue;
        child->anchorMin = child->anchorMax = Vec2{0.5f};
        child->position = {left + child->size.x * child->pivot.x, child->size.y * (child->pivot.y - 0.5f)};
        left += child->size.x + gap;
    }
}

}  // namespace Zarnel2::inline Engine
