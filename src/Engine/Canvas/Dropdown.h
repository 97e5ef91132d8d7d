// A control that shows one of several options, and unfolds the list of them when it is clicked.
#pragma once

#include "Engine/Canvas/Controls.h"
#include "Engine/Canvas/Label.h"

namespace Zarnel2::inline Engine {

class Dropdown : public Component, public ClickHandler {
public:
    /// The open list lies over everything else.
    static constexpr int ListSortingOrder = 1'000'000;

    Event<int> OnValueChanged;
    Ref<Label> caption;
    /// One row of the list: a button with a label somewhere below it. The rows are named "Option0", "Option1", ...
    Template<Button> rowTemplate;

    void SetOptions(std::vector<std::string> options);

    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override { Close(); }
    void Open();
    void Close();
    void KeepOnScreen(Node& rows, float height) const;

    std::vector<std::string> _options;
    int _value = 0;
    ScopedNode _list;
    std::vector<Subscription> _clicks;
};

}  // namespace Zarnel2::inline Engine
