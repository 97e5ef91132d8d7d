// Text entry from the keyboard and the input method. Text is only ever added to, or taken from, the end.
#pragma once

#include "Engine/Canvas/Input.h"
#include "Host/Desktop/Window.h"

namespace Zarnel2::Desktop {

class Keyboard : public TextEntry {
public:
    explicit Keyboard(const Window& window) : _window(window) {}

    void Begin(std::string_view text, int characterLimit, const Rect& screenRect) override;
    void End() override;

    /// The text as it stands after the event, if the event was a part of its entry.
    std::optional<TextInput> Take(const SDL_Event& event);

private:
    void Append(std::string_view text);
    void Press(const SDL_Keysym& key);

    const Window& _window;
    std::optional<TextInput> _entry;
    std::size_t _characterLimit = 0;
};

}  // namespace Zarnel2::Desktop
