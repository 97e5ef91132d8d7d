// What a component implements to hear the pointer. An event goes to every enabled handler on the nearest node, from
// the one that was hit upward, that has a handler for it.
#pragma once

#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};   // in the world
    Ref<Node> dragged;  // the node whose drag this is, during a drag and at its drop
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// A press and a release on the same handler, with no drag between them.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// After the drop, if there is one. A cancelled touch ends its drag without a drop.
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

}  // namespace Zarnel2::inline Engine
