// One line of text that the player can edit, with the host's keyboard or input method, after a click on it.
#pragma once

#include "Engine/Canvas/Input.h"
#include "Engine/Canvas/Label.h"

namespace Zarnel2::inline Engine {

class TextField : public Component, public ClickHandler {
public:
    /// With the text as typed: on Enter, Escape or a press elsewhere, and when the field or the application goes away.
    Event<const std::string&> OnEndEdit;

    Ref<Label> textLabel;
    /// Shown while the field is empty and not being edited.
    Ref<Label> placeholder;
    /// On a child of the label's node that blinks at the end of the text.
    Ref<Graphic> caret;
    /// 0 for none.
    int characterLimit = 0;
    bool interactable = true;
    bool readOnly = false;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// For the placeholder and the caret too.
    void SetTextColor(Color color) const;
    bool IsEditing() const { return _editing; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { EndEdit(); }
    void OnApplicationPause(bool) override { EndEdit(); }
    void OnApplicationQuit() override { EndEdit(); }

    void TakeInput(const TextInput& input);
    void EndEdit();
    std::string OneLine(std::string_view text) const;
    void Show();

    std::string _text;
    std::string _composition;
    bool _editing = false;
};

}  // namespace Zarnel2::inline Engine
