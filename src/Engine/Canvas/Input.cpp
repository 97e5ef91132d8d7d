/*
 * Events are handled in the order they were queued; pointers go on to the router in world
 * coordinates, and the frame's state keeps what later queries ask for.
 */
#include "Engine/Canvas/Input.h"

#include "Engine/Canvas/Canvas.h"

namespace Zarnel2::inline Engine {

void Input::BeginFrame() {
    // A whole new state also clears the last frame's escape and press.
    _frame = {.any = !_queue.empty() || _router.IsAnyPressed()};
    // Counted and moved out, because the host may queue more when a handler ends a text entry.
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        std::visit([this](const auto& input) { Handle(input); }, InputEvent(std::move(_queue[i])));
    }
    _queue.clear();
}

void Input::CancelPointers() {
    // A queued press left here would put a finger down again in the next frame.
    std::erase_if(_queue, [](const InputEvent& event) { return std::holds_alternative<PointerInput>(event); });
    _router.CancelAll();
}

void Input::Handle(const PointerInput& input) {
    const Vec2 position = Canvas::GetViewport().ScreenToWorld(input.screenPosition);
    switch (input.phase) {
        case PointerInput::Phase::Down: {
            // Asked before the router takes this press, so that it tells only of pointers already
            // down.
            const bool isPrimary = !_router.IsAnyPressed();
            Node* hit = _router.Press(input.pointerId, position);
            if (!isPrimary) return;
            _frame.primaryPress = position;
            _frame.primaryPressTarget = hit;
            return;
        }
        case PointerInput::Phase::Move: return _router.Move(input.pointerId, position);
        case PointerInput::Phase::Up: return _router.Release(input.pointerId, position);
        case PointerInput::Phase::Cancel: return _router.Cancel(input.pointerId);
    }
}

}  // namespace Zarnel2::inline Engine
