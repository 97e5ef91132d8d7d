// Follows each finger from press to release, and turns that into presses, clicks, drags and drops on the canvas.
#pragma once

#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::inline Engine {

class PointerRouter {
public:
    /// Canvas units that a finger must travel before its press becomes a drag.
    static constexpr float DragThreshold = 12;

    // Positions are in the world.
    /// Returns the hit target that the press landed on, or null.
    Node* Press(int pointerId, Vec2 position);
    void Move(int pointerId, Vec2 position);
    void Release(int pointerId, Vec2 position);
    void Cancel(int pointerId);
    void CancelAll();

    bool IsAnyPressed() const { return !_contacts.empty(); }

private:
    struct Contact {
        PointerEvent event;
        Vec2 pressPosition{0};
        Ref<Node> clickTarget;
        Ref<Node> dragTarget;
    };

    Contact* Find(int pointerId);
    std::optional<Contact> Take(int pointerId);

    std::vector<Contact> _contacts;
};

}  // namespace Zarnel2::inline Engine
