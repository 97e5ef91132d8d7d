// What the player did: queued by the host as it happens, and dealt out at the start of the next frame.
#pragma once

#include <string>
#include <variant>

#include "Engine/Canvas/PointerRouter.h"

namespace Zarnel2::inline Engine {

/// A finger, or the mouse with its left button.
struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    int pointerId = 0;
    Vec2 screenPosition{0};
};

/// A key went down.
enum class KeyInput { Escape, Other };

/// The mouse moved or scrolled, or another button than the left is held: it shows only that the player is there.
struct PresenceInput {};

/// The text being entered has changed, or its entry has ended.
struct TextInput {
    std::string text;         // all of it
    std::string composition;  // what the input method is still putting together, after the text
    bool finished = false;
};

using InputEvent = std::variant<PointerInput, KeyInput, PresenceInput, TextInput>;

/// The keyboard or input method. Implemented by the host, which reports back with TextInput.
class TextEntry {
public:
    virtual ~TextEntry() = default;
    virtual void Begin(std::string_view text, int characterLimit, const Rect& screenRect) = 0;
    virtual void End() = 0;
};

class Input : public Ambient<Input> {
public:
    explicit Input(TextEntry& textEntry) : _textEntry(textEntry) {}

    /// Anything at all this frame; a finger or button that is merely held counts.
    static bool HadAnyInput() { return Current()._frame.any; }
    static bool EscapePressed() { return Current()._frame.escape; }
    /// The world position of the first finger, or of the mouse, if it went down this frame.
    static std::optional<Vec2> PrimaryPress() { return Current()._frame.primaryPress; }
    /// What that press landed on: the front-most hit target, or none. It is found as the finger goes down, before a
    /// handler of this frame can take away the screen that it pressed.
    static Ref<Node> PrimaryPressTarget() { return Current()._frame.primaryPressTarget; }

    static TextEntry& Keyboard() { return Current()._textEntry; }
    static Event<const TextInput&>& OnTextInput() { return Current()._onTextInput; }

    void Queue(InputEvent event) { _queue.push_back(std::move(event)); }
    void BeginFrame();
    /// No release will come for the fingers that are down.
    void CancelPointers();

private:
    struct FrameState {
        bool any = false;
        bool escape = false;
        std::optional<Vec2> primaryPress;
        Ref<Node> primaryPressTarget;
    };

    void Handle(const PointerInput& input);
    void Handle(KeyInput key) { _frame.escape |= key == KeyInput::Escape; }
    void Handle(PresenceInput) {}
    void Handle(const TextInput& input) { _onTextInput.Raise(input); }

    TextEntry& _textEntry;
    Event<const TextInput&> _onTextInput;
    std::vector<InputEvent> _queue;
    PointerRouter _router;
    FrameState _frame;
};

}  // namespace Zarnel2::inline Engine
