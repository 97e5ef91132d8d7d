// Flattens the scene into back-to-front order, to draw it and to find what lies under a finger.
#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

class Canvas : public Ambient<Canvas> {
public:
    explicit Canvas(Node& root);

    static const Viewport& GetViewport() { return Current()._drawList.viewport; }
    /// The front-most hit target at a world point, or null.
    static Node* HitTest(Vec2 point);
    /// The sorting order that a node is drawn and hit at: its own, or that of its nearest ancestor that has one.
    static int SortingOrderOf(const Node& node);

    void SetViewport(const Viewport& viewport);
    const DrawList& BuildDrawList();

private:
    /// What a node hands down to its children.
    struct Context {
        Rect rect;
        Transform transform;
        float alpha = 1;
        int order = 0;
    };
    /// Neighbouring items of one sorting order. Sorting these is far cheaper than sorting the items.
    struct Run {
        int order = 0;
        std::ptrdiff_t begin = 0, end = 0;
    };

    /// Visits the live graphics in tree order, passing over whatever lies at or below a node that is not accepted.
    /// `wants` is false for a graphic that the visit would do nothing with, and a childless node with one is passed.
    template <class Accept, class Wants, class Visit>
    static void Walk(Node& root, Accept accept, Wants wants, Visit visit);
    /// The same from a node that the walk enters, within its parent's context.
    template <class Accept, class Wants, class Visit>
    static void Walk(Node& node, const Context& parent, Accept accept, Wants wants, Visit visit);
    /// Whether a walk goes into the node: it is accepted, active, and has something for the visit at or below it.
    /// Written in place if the compiler will, since it is asked of every child.
    template <class Accept, class Wants>
    static inline bool Enters(const Node& node, Accept accept, Wants wants);

    Node& _root;
    std::vector<Run> _runs;
    DrawList _drawList;
    std::vector<DrawItem> _reordered;
};

}  // namespace Zarnel2::inline Engine
