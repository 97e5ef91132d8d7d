/*
 * Runs an edit from click to finish. A click opens the host's keyboard, whose input then replaces
 * the text and the unfinished composition; Enter, a press elsewhere or the field's going away all
 * lead to EndEdit, which merges the two and raises the event. Show brings the label, placeholder
 * and caret into line after each change.
 */
#include "Engine/Canvas/TextField.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Utf8.h"

namespace Zarnel2::inline Engine {

namespace {

/// Of every second.
constexpr double CaretShownFor = 0.6;

}  // namespace

void TextField::SetText(std::string_view text) {
    if (_text == text) return;
    _text = OneLine(text);
    Show();
}

// Empty parts are skipped. Blinking uses the caret node's alpha, so it does not disturb this
// colour.
void TextField::SetTextColor(Color color) const {
    for (const Ref<Graphic>& part : {Ref<Graphic>(textLabel), Ref<Graphic>(placeholder), caret}) {
        if (part) part->color = color;
    }
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (!interactable || readOnly || !GetNode().IsInteractableInHierarchy()) return;
    // Also while editing: a phone's keyboard can be dismissed without our hearing of it.
    const Viewport& viewport = Canvas::GetViewport();
    const Rect rect = GetNode().WorldRect();
    _editing = true;
    Input::Keyboard().Begin(
        _text, characterLimit,
        {viewport.WorldToScreen(rect.PointAt({0, 1})), viewport.WorldToScreen(rect.PointAt({1, 0}))});
    Show();
}

void TextField::OnEnable() {
    WhileEnabled(Input::OnTextInput(), [this](const TextInput& input) { TakeInput(input); });
    Show();
}

void TextField::OnUpdate() {
    if (!_editing) return;
    const std::optional<Vec2> press = Input::PrimaryPress();
    if (press && !GetNode().WorldRect().Contains(*press)) return EndEdit();
    if (!caret || !textLabel) return;
    Node& bar = caret->GetNode();
    bar.position.x = textLabel->TextRect().max.x - textLabel->GetNode().LocalRect().Centre().x + bar.size.x;
    // At 12.5 seconds the remainder is 0.5 and the bar shows; at 12.7 it is hidden.
    bar.alpha = std::fmod(Time::Now(Clock::Real), 1.0) < CaretShownFor ? 1 : 0;
}

void TextField::TakeInput(const TextInput& input) {
    if (!_editing) return;
    // The input carries the whole text, not just the new characters.
    _text = OneLine(input.text);
    _composition = OneLine(input.composition);
    Show();
    if (input.finished) EndEdit();
}

void TextField::EndEdit() {
    // Clearing the flag first makes a second call do nothing, even one made from a listener.
    if (!std::exchange(_editing, false)) return;
    _text = OneLine(_text + std::exchange(_composition, {}));  // the player has seen it, so it counts
    Input::Keyboard().End();
    Show();
    // Raises a copy, so a listener that calls SetText does not change what later listeners
    // receive.
    OnEndEdit.Raise(std::string(_text));
}

std::string TextField::OneLine(std::string_view text) const {
    std::string line = Utf8::Repaired(text);
    // Bytes are compared unsigned, or those of multi-byte characters could pass for control codes.
    // Line breaks vanish without a space: "a\nb" becomes "ab".
    std::erase_if(line, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    if (characterLimit > 0) line.resize(Utf8::Prefix(line, static_cast<std::size_t>(characterLimit)).size());
    return line;
}

void TextField::Show() {
    if (textLabel) textLabel->SetText(_text + _composition);
    SetActive(NodeOf(placeholder), _text.empty() && !_editing);
    SetActive(NodeOf(caret), _editing);
}

}  // namespace Zarnel2::inline Engine
