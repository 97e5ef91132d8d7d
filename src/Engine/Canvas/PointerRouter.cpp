/*
 * Turns finger positions into handler calls on canvas nodes. Press records a contact with the
 * nodes that could take its click or drag; Move promotes it to a drag once it has gone far enough,
 * which rules out the click; Release and Cancel take the contact off the list before their closing
 * calls. Targets are Refs, so a node destroyed midway hears nothing more.
 */
#include "Engine/Canvas/PointerRouter.h"

#include "Engine/Canvas/Canvas.h"

namespace Zarnel2::inline Engine {
namespace {

template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// Climbs from the node itself towards the root, so a press on an icon inside a button still finds
// the button.
template <class Handler>
Node* NearestWith(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (AsLive<Handler>(*component)) return node;
        }
    }
    return nullptr;
}

// The Ref is held by value and checked before each component, so the loop stops if a handler
// destroys the node.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        if (Handler* handler = AsLive<Handler>(*node->Components()[i])) (handler->*handle)(event);
    }
}

}  // namespace

Node* PointerRouter::Press(int pointerId, Vec2 position) {
    Cancel(pointerId);  // its release was lost
    Node* hit = Canvas::HitTest(position);
    const PointerEvent event{pointerId, position};
    _contacts.push_back({event, position, NearestWith<ClickHandler>(hit), NearestWith<DragHandler>(hit)});
    Send(NearestWith<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, event);
    return hit;
}

void PointerRouter::Move(int pointerId, Vec2 position) {
    Contact* contact = Find(pointerId);
    if (!contact) return;
    PointerEvent& event = contact->event;
    event.position = position;
    // Measured straight from the press, not along the path: from (0, 0), a move to (6, 8) is 10
    // units and may still click, while (9, 12) is 15 and starts a drag.
    if (!event.dragged && contact->dragTarget && glm::distance(position, contact->pressPosition) >= DragThreshold) {
        // The item may have been locked since the press.
        const Ref<Node> target = std::exchange(contact->dragTarget, {});
        // The drag target is already cleared, so a refused drag is not tried again for this
        // contact, though its click stays possible.
        if (NearestWith<DragHandler>(target.Get()) != target.Get()) return;
        event.dragged = target;
        contact->clickTarget = {};
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(int pointerId, Vec2 position) {
    // Brings the contact up to date first, so a flick that passes the threshold only on its last
    // step still counts as a drag.
    Move(pointerId, position);
    const std::optional<Contact> contact = Take(pointerId);
    if (!contact) return;
    const PointerEvent& event = contact->event;
    Node* hit = Canvas::HitTest(position);
    if (event.dragged) {
        // The drop is heard before the drag's end, by whatever now lies under the finger.
        Send(NearestWith<DropHandler>(hit), &DropHandler::OnDrop, event);
        Send(event.dragged, &DragHandler::OnEndDrag, event);
    } else if (contact->clickTarget.Get() == NearestWith<ClickHandler>(hit)) {
        Send(contact->clickTarget, &ClickHandler::OnPointerClick, event);
    }
}

void PointerRouter::Cancel(int pointerId) {
    if (const auto contact = Take(pointerId)) Send(contact->event.dragged, &DragHandler::OnEndDrag, contact->event);
}

void PointerRouter::CancelAll() {
    while (!_contacts.empty()) Cancel(_contacts.back().event.pointerId);
}

PointerRouter::Contact* PointerRouter::Find(int pointerId) {
    for (Contact& contact : _contacts) {
        if (contact.event.pointerId == pointerId) return &contact;
    }
    return nullptr;
}

std::optional<PointerRouter::Contact> PointerRouter::Take(int pointerId) {
    Contact* found = Find(pointerId);
    if (!found) return std::nullopt;
    // The last contact fills the gap, so the order of contacts is not kept.
    const Contact contact = std::exchange(*found, _contacts.back());
    _contacts.pop_back();
    return contact;
}

}  // namespace Zarnel2::inline Engine
