/*
 * Each opening builds the list afresh from the options, under one node that the control owns. A
 * large button behind the rows catches clicks elsewhere and closes the list, while a row's button
 * closes it and sets the value. Closing drops the click subscriptions together with the nodes.
 */
#include "Engine/Canvas/Dropdown.h"

#include "Engine/Canvas/Canvas.h"

namespace Zarnel2::inline Engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list carry indices into the old options, so it must go before they are
    // replaced.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The inner max keeps the upper bound at 0 when there are no options, since clamp needs bounds
    // in order.
    _value = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (caption) caption->SetText(_options.empty() ? "" : _options[static_cast<std::size_t>(_value)]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (GetNode().IsInteractableInHierarchy() && rowTemplate) Open();
}

void Dropdown::Open() {
    Close();
    _list = ScopedNode(GetNode().AddChild("List"));
    _list->sortingOrder = ListSortingOrder;

    Node& outside = _list->AddChild("Outside");
    outside.size = Canvas::GetViewport().Visible().Size() * 2.0f;
    outside.Add<Image>().hitTarget = true;
    _clicks.push_back(outside.Add<Button>().OnClick.Subscribe([this] { Close(); }));

    Node& rows = _list->AddChild("Rows");
    float height = 0;
    for (int index = 0; const std::string& option : _options) {
        Button& button = rows.Instantiate(rowTemplate);
        Node& row = button.GetNode();
        row.name = "Option" + std::to_string(index);
        // Rows stack downward from the top: with a height of 80 each, they sit at -40, -120 and so
        // on.
        row.position = {0, -height - row.size.y / 2};
        height += row.size.y;
        if (const Ref<Label> label = row.GetInChildren<Label>()) label->SetText(option);
        _clicks.push_back(button.OnClick.Subscribe([this, chosen = index++] {
            Close();
            SetValue(chosen);
        }));
    }
    KeepOnScreen(rows, height);
}

void Dropdown::Close() {
    _clicks.clear();
    _list = {};
}

/// Hangs the rows below the control, or as much higher as the last of them needs to be seen.
void Dropdown::KeepOnScreen(Node& rows, float height) const {
    const Rect control = GetNode().WorldRect();
    // With the view's bottom at -960 and 600 of rows at scale 1, their top goes no lower than
    // -360.
    const float lowestTop = Canvas::GetViewport().Visible().min.y + height * rows.ToWorld().Scale();
    rows.SetWorldPosition({control.Centre().x, std::max(control.min.y, lowestTop)});
}

}  // namespace Zarnel2::inline Engine
