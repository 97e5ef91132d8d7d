/*
 * Builds a panel of shortcut buttons and the small button that folds it. Most of its buttons are a
 * text button with a ButtonCall, which carries an action and an optional value to the flow. The
 * panel also fills in references on the cup and on the availability component, so the counter must
 * be complete before BuildDebugPanel runs. Its rows are placed on a grid of eight columns by
 * Cells.
 */
#include "Game/DebugPanel.h"

#include "Engine/Canvas/Build.h"
#include "Game/Style.h"
#include "UI/Counter/ButtonCall.h"
#include "UI/Counter/DebugReplayLevelDropdown.h"
#include "UI/Counter/FoldButton.h"

namespace Zarnel2::Game {
namespace {

using Action = UI::ButtonCall::ActionType;

constexpr float Cell = 122;
constexpr float Columns = 8;
// Six more than a cell, which leaves a thin gap between rows. Neighbours within a row touch.
constexpr float RowHeight = 128;

/// Where something goes in the panel's grid.
Placement Cells(int row, float column, float span) {
    // Row 3 is level with the panel's centre, and row 0 is the highest. Cells(0, 0, 2) gives x =
    // (0 + (2 - 8) / 2) * 122 = -366 and y = 3 * 128 = 384, with a size of 244 x 122. Its left
    // edge is at -488, half of the grid's 976.
    return Offset((column + (span - Columns) / 2) * Cell, (3 - static_cast<float>(row)) * RowHeight)
        .Sized(span * Cell, Cell);
}

// The text is set directly and not through a key, so it stays as written here whatever the
// language.
Button& AddTextButton(Node& parent, std::string name, std::string_view text, const Placement& placement) {
    Button& button = AddButton(parent, std::move(name), "ui/button_plain", placement);
    AddLabel(button.GetNode(), "Label", OneLine(SmallestText), Ink, Filling()).SetText(text);
    return button;
}

// Bundles what the row builders share. It holds references and lives only while the panel is being
// built. The methods are const, but still change the nodes and components behind those references.
struct Panel {
    Node& node;
    Runtime::OrderFlowController& flow;
    const Counter& counter;

    Button& AddAction(std::string name, std::string_view text, const Placement& placement, Action action,
                      std::string value = {}) const {
        Button& button = AddTextButton(node, std::move(name), text, placement);
        button.GetNode().Add<UI::ButtonCall>(flow, action, std::move(value));
        return button;
    }

    void AddOrderRow() const {
        AddAction("NewOrderButton", "New order", Cells(0, 0, 2), Action::NewOrder);
        AddAction("ClearCupButton", "Clear cup", Cells(0, 2, 2), Action::ClearCup);
        UI::SideSelectionIndicator& sides = counter.cup.sides;
        // The indicator was made with the cup, but its button backgrounds come from here: the
        // graphics of the two buttons that select a side.
        sides.leftButtonBg = AddAction("SelectLeftButton", "Left", Cells(0, 4, 2), Action::SelectLeft).targetGraphic;
        sides.rightButtonBg =
            AddAction("SelectRightButton", "Right", Cells(0, 6, 2), Action::SelectRight).targetGraphic;
    }

    // Places one button per id, from `column` rightwards, and returns them in the order of `ids`.
    // Nothing wraps to a new row, so the ids have to fit in the columns that are left.
    std::vector<Ref<Button>> AddIngredients(const std::vector<std::string>& ids, Action action, int row,
                                            float column) const {
        std::vector<Ref<Button>> buttons;
        for (const std::string& id : ids) {
            Button& button = AddAction("Tap_" + id, "", Cells(row, column++, 1), action, id);
            AddFittedImage(button.GetNode(), "Icon", "", Filling(20)).sprite = counter.cup.view.IconOf(id);
            buttons.emplace_back(button);
        }
        return buttons;
    }

    void AddIngredientRows() const {
        // Noodles and toppings share row 1. The toppings start at column 4, so a fifth noodle
        // would land on the first of them.
        AddIngredients(flow.config->noodles, Action::SetNoodle, 1, 0);
        // The availability component gets the topping and seasoning buttons. The lists for noodles
        // and wrappers are dropped, though their buttons stay in the panel.
        counter.availability.toppingButtons = AddIngredients(flow.config->toppings, Action::ToggleTopping, 1, 4);
        counter.availability.seasoningButtons = AddIngredients(flow.config->seasonings, Action::SetSeasoning, 2, 0);
        AddIngredients(flow.config->wrappers, Action::SetWrapper, 3, 0);
    }

    void AddLevelRows() const {
        AddAction("CompleteLevelButton", "Win level", Cells(4, 0, 2), Action::DebugCompleteLevel);
        AddAction("RestartFirstLevelButton", "Restart at 1", Cells(4, 2, 2), Action::RestartToLevel, "1");
        AddAction("ResetTutorialButton", "Reset tutorial", Cells(4, 4, 2), Action::DebugResetTutorial);
        AddReplayDropdown(Cells(4, 6, 2));

        float column = 0;
        // Eight levels of one cell each fill the row exactly, so a ninth would stick out of the
        // grid.
        for (const int level : {2, 4, 5, 7, 8, 10, 21, flow.config->LastLevel()}) {
            const std::string number = std::to_string(level);
            AddAction("SetLevel" + number + "Button", number, Cells(5, column++, 1), Action::DebugSetLevel, number);
        }
    }

    void AddReplayDropdown(const Placement& placement) const {
        Image& face = AddImage(node, "ReplayDropdown", "ui/button_selected", placement);
        face.hitTarget = true;
        Dropdown& dropdown = face.GetNode().Add<Dropdown>();
        dropdown.caption = AddLabel(face.GetNode(), "Caption", OneLine(SmallestText), Ink, Filling());
        // Captures the placement by value, because the template outlives this call and the
        // parameter is a reference.
        dropdown.rowTemplate = [placement](Node& list) -> Button& { return AddTextButton(list, "", "", placement); };
        face.GetNode().Add<UI::DebugReplayLevelDropdown>().flow = flow;
    }

    // The labels stand in this panel, but the cup's view holds them, one for each half.
    void AddCupLabels() const {
        counter.cup.view.left.debugText = AddLabel(node, "LeftDebugText", OneLine(SmallestText), Ink, Cells(6, 0, 4));
        counter.cup.view.right.debugText = AddLabel(node, "RightDebugText", OneLine(SmallestText), Ink, Cells(6, 4, 4));
    }
};

}  // namespace

void BuildDebugPanel(Node& gameScreen, Runtime::OrderFlowController& flow, const Counter& counter) {
    Node& root = AddNode(gameScreen, "Debug");
    root.sortingOrder = Layer::DebugPanel;

    Image& card = AddImage(root, "DebugPanel", "ui/panel", At(540, 634).Sized(1070, 1000));
    card.hitTarget = true;
    // Starts folded. The rows are still built below, so unfolding needs no further construction.
    card.GetNode().SetActive(false);
    const Panel panel{card.GetNode(), flow, counter};
    panel.AddOrderRow();
    panel.AddIngredientRows();
    panel.AddLevelRows();
    panel.AddCupLabels();

    // A child of the root and not of the card, so that it stays visible while the card is
    // inactive.
    Button& fold = AddTextButton(root, "DebugButton", "Dev", At(850, 70).Sized(Cell, Cell));
    fold.GetNode().Add<UI::FoldButton>().panel = card.GetNode();
}

}  // namespace Zarnel2::Game
