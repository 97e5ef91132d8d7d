#include <gtest/gtest.h>

#include "Host/Desktop/Events.h"

namespace Zarnel2::Testing {
namespace {

/// What the game hears of a key going down, if anything.
std::optional<KeyInput> Heard(SDL_Keycode key) {
    SDL_KeyboardEvent event{.type = SDL_KEYDOWN};
    event.keysym.sym = key;
    const std::optional<InputEvent> input = Desktop::TranslateKey(event);
    if (!input) return std::nullopt;
    const KeyInput* heard = std::get_if<KeyInput>(&*input);
    return heard ? std::optional(*heard) : std::nullopt;
}

// Whatever the host hands on counts as the player's input in its frame, and keeps patience from running down.
TEST(DesktopEvents, AKeyGoesDownOnceHoweverLongItIsHeld) {
    EXPECT_EQ(Heard(SDLK_ESCAPE), KeyInput::Escape);
    EXPECT_EQ(Heard(SDLK_a), KeyInput::Other);
    EXPECT_EQ(Desktop::TranslateKey({.type = SDL_KEYDOWN, .repeat = 1}), std::nullopt) << "nor as it repeats";
}

}  // namespace
}  // namespace Zarnel2::Testing
