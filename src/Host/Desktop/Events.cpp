/*
 * Translate sorts SDL events by type and hands each to a helper that yields a pointer, a key or a
 * bare sign of presence. Positions leave here in window pixels, whichever device they came from.
 * Only the left button presses or drags; other mouse activity just shows that someone is there.
 */
#include "Host/Desktop/Events.h"

#include <climits>

namespace Zarnel2::Desktop {
namespace {

using Phase = PointerInput::Phase;

// Never a finger's id, since Finger masks those to zero or more.
constexpr int MouseId = -1;

PointerInput Mouse(Phase phase, Vec2 point, const Window& window) {
    // SDL reports the mouse in window points: in a window 800 points and 1600 pixels wide, x 100
    // becomes 200.
    return {phase, MouseId, point * window.Pixels() / window.Points()};
}

InputEvent MouseButton(Phase phase, const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return PresenceInput{};
    return Mouse(phase, {event.x, event.y}, window);
}

InputEvent MouseMotion(const SDL_MouseMotionEvent& event, const Window& window) {
    if (!(event.state & SDL_BUTTON_LMASK)) return PresenceInput{};
    return Mouse(Phase::Move, {event.x, event.y}, window);
}

std::optional<InputEvent> Finger(Phase phase, const SDL_TouchFingerEvent& event, const Window& window) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;  // a trackpad
    // Touches come as fractions of the window, so 0.5 across 1600 pixels is 800. The 64-bit id is
    // cut to its low 31 bits to fit an int.
    return PointerInput{phase, static_cast<int>(event.fingerId & INT_MAX), Vec2{event.x, event.y} * window.Pixels()};
}

}  // namespace

// A key that is held repeats itself, but it went down only once, and only that is the player's doing.
std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return std::nullopt;
    return event.keysym.sym == SDLK_ESCAPE ? KeyInput::Escape : KeyInput::Other;
}

std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return MouseButton(Phase::Down, event.button, window);
        case SDL_MOUSEBUTTONUP: return MouseButton(Phase::Up, event.button, window);
        case SDL_MOUSEMOTION: return MouseMotion(event.motion, window);
        case SDL_MOUSEWHEEL: return PresenceInput{};
        case SDL_FINGERDOWN: return Finger(Phase::Down, event.tfinger, window);
        case SDL_FINGERUP: return Finger(Phase::Up, event.tfinger, window);
        case SDL_FINGERMOTION: return Finger(Phase::Move, event.tfinger, window);
        case SDL_KEYDOWN: return TranslateKey(event.key);
        default: return std::nullopt;
    }
}

}  // namespace Zarnel2::Desktop
