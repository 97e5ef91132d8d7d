// Puts SDL's mouse, touch and key events into the engine's words.
#pragma once

#include "Engine/Canvas/Input.h"
#include "Host/Desktop/Window.h"

namespace Zarnel2::Desktop {

/// Nothing for an event that means nothing to the game.
std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window);
/// The part of it that a key goes through, which needs no window.
std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event);

}  // namespace Zarnel2::Desktop
