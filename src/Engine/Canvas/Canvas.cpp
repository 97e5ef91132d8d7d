#include "Engine/Canvas/Canvas.h"

namespace Zarnel2::inline Engine {

Canvas::Canvas(Node& root) : _root(root) {
    SetViewport({});
}

// The root stays centred on the stage, and is as large as it must be to cover the screen from there.
void Canvas::SetViewport(const Viewport& viewport) {
    _drawList.viewport = viewport;
    const Rect visible = viewport.Visible();
    _root.size = Vec2{std::max(-visible.min.x, visible.max.x), std::max(-visible.min.y, visible.max.y)} * 2.0f;
}

// Most of what a walk passes over is switched off, hidden or empty, and is passed before its place is worked out. So is
// a hit area in a walk that draws, and a decoration in one that looks for hits.
template <class Accept, class Wants>
bool Canvas::Enters(const Node& node, Accept accept, Wants wants) {
    if (!node.IsActiveInHierarchy() || !accept(node)) return false;
    if (!node.Children().empty()) return true;
    const Graphic* graphic = node.GetGraphic();
    return graphic && graphic->IsLive() && wants(*graphic);
}

template <class Accept, class Wants, class Visit>
void Canvas::Walk(Node& root, Accept accept, Wants wants, Visit visit) {
    if (Enters(root, accept, wants)) Walk(root, Context{}, accept, wants, visit);
}

template <class Accept, class Wants, class Visit>
void Canvas::Walk(Node& node, const Context& parent, Accept accept, Wants wants, Visit visit) {
    const Context context{node.RectWithin(parent.rect), node.ToWorldWithin(parent.transform, parent.rect),
                          parent.alpha * node.alpha, node.sortingOrder.value_or(parent.order)};
    if (const Graphic* graphic = node.GetGraphic(); graphic && graphic->IsLive()) visit(node, *graphic, context);
    for (const auto& child : node.Children()) {
        if (Enters(*child, accept, wants)) Walk(*child, context, accept, wants, visit);
    }
}

Node* Canvas::HitTest(Vec2 point) {
    Node* front = nullptr;
    int frontOrder = 0;
    const auto blocksHits = [](const Node& node) { return node.blocksHits && node.scale != 0; };
    const auto isHitTarget = [](const Graphic& graphic) { return graphic.hitTarget; };
    Walk(Current()._root, blocksHits, isHitTarget, [&](Node& node, const Graphic& graphic, const Context& context) {
        if (!graphic.hitTarget || (front && context.order < frontOrder)) return;
        if (!context.rect.Contains(context.transform.InversePoint(point))) return;
        if (graphic.hitFilter && !graphic.hitFilter(point)) return;
        front = &node;
        frontOrder = context.order;
    });
    return front;
}

int Canvas::SortingOrderOf(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent()) {
        if (each->sortingOrder) return *each->sortingOrder;
    }
    return 0;
}

const DrawList& Canvas::BuildDrawList() {
    std::vector<DrawItem>& items = _drawList.items;
    items.clear();
    _runs.clear();
    const auto isVisible = [](const Node& node) { return node.alpha > 0 && node.scale != 0; };
    // A graphic that is clear would come out clear whatever the groups above it, whose alphas are all above 0. Only a
    // hit target is often blank, and only it is asked, since asking costs a call.
    const auto isShown = [](const Graphic& graphic) {
        return !(graphic.color.a <= 0) && !(graphic.hitTarget && graphic.IsBlank());
    };
    Walk(_root, isVisible, isShown, [&](Node&, const Graphic& graphic, const Context& context) {
        const Color color = graphic.color.WithAlpha(graphic.color.a * context.alpha);
        if (color.a <= 0) return;
        if (_runs.empty() || _runs.back().order != context.order) _runs.push_back({context.order, std::ssize(items)});
        graphic.Draw({.rect = context.rect, .transform = context.transform, .color = color}, _drawList);
    });
    // While the orders rise through the tree, every item is in its place already.
    if (std::is_sorted(_runs.begin(), _runs.end(), [](const Run& a, const Run& b) { return a.order < b.order; })) {
        return _drawList;
    }

    // Each run ends where the next begins.
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        _runs[i].end = i + 1 < _runs.size() ? _runs[i + 1].begin : std::ssize(items);
    }
    std::sort(_runs.begin(), _runs.end(),
              [](const Run& a, const Run& b) { return std::pair(a.order, a.begin) < std::pair(b.order, b.begin); });
    _reordered.clear();
    for (const Run& run : _runs) {
        _reordered.insert(_reordered.end(), items.begin() + run.begin, items.begin() + run.end);
    }
    std::swap(items, _reordered);
    return _drawList;
}

}  // namespace Zarnel2::inline Engine
