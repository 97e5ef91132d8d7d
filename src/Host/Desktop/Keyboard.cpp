/*
 * Holds one text entry between Begin and End, and Take answers each event that concerns it with a
 * copy of its state so far. The host offers events here first, so key presses during an entry do
 * not reach Translate.
 */
#include "Host/Desktop/Keyboard.h"

#include "Engine/Core/Utf8.h"

namespace Zarnel2::Desktop {

using SdlText = Owned<char, SDL_free>;

void Keyboard::Begin(std::string_view text, int characterLimit, const Rect& screenRect) {
    _entry = {.text = std::string(text)};
    _characterLimit = static_cast<std::size_t>(characterLimit);
    // The rectangle comes in pixels, but SDL places the input method's window by points.
    const Vec2 pointsPerPixel = _window.Points() / _window.Pixels();
    const Int2 corner = screenRect.min * pointsPerPixel, size = screenRect.Size() * pointsPerPixel;
    const SDL_Rect field{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void Keyboard::End() {
    _entry.reset();
    SDL_StopTextInput();
}

std::optional<TextInput> Keyboard::Take(const SDL_Event& event) {
    // SDL leaves this text for the receiver to free, so it is owned before the check below can
    // return.
    const SdlText longComposition(event.type == SDL_TEXTEDITING_EXT ? event.editExt.text : nullptr);
    if (!_entry) return std::nullopt;
    switch (event.type) {
        case SDL_TEXTINPUT: Append(event.text.text); return _entry;
        case SDL_TEXTEDITING: _entry->composition = event.edit.text; return _entry;
        case SDL_TEXTEDITING_EXT: _entry->composition = longComposition.get(); return _entry;
        case SDL_KEYDOWN: Press(event.key.keysym); return _entry;
        default: return std::nullopt;
    }
}

void Keyboard::Append(std::string_view text) {
    _entry->composition.clear();
    _entry->text += Utf8::Repaired(text);
    // Cut by characters, not bytes, so no UTF-8 sequence is split. A limit of zero means no limit.
    if (_characterLimit > 0) _entry->text.resize(Utf8::Prefix(_entry->text, _characterLimit).size());
}

void Keyboard::Press(const SDL_Keysym& key) {
    if (!_entry->composition.empty()) return;  // the keys are the input method's for now
    std::string& text = _entry->text;
    // Takes off a whole character: "aé" is three bytes but two characters, and leaves "a".
    if (key.sym == SDLK_BACKSPACE && !text.empty()) text.resize(Utf8::Prefix(text, Utf8::Length(text) - 1).size());
    if (key.sym == SDLK_v && key.mod & KMOD_CTRL) Append(SdlText(SDL_GetClipboardText()).get());
    _entry->finished |= key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE;
}

}  // namespace Zarnel2::Desktop
