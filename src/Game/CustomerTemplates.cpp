/*
 * Supplies the character catalogue and two functions that build a customer under a given parent,
 * one for the queue and one for the bench. Both go through BuildCustomer, which makes the parts
 * that the two views have in common, and then add their speech bubbles. The ingredient visuals are
 * loaded once and shared by both functions.
 */
#include "Game/CustomerTemplates.h"

#include "Engine/Canvas/Build.h"
#include "Game/LoadShared.h"
#include "Game/OrderBubble.h"

namespace Zarnel2::Game {
namespace {

using Ingredients = std::shared_ptr<const Runtime::IngredientVisualCatalogSO>;

constexpr Vec2 PortraitSize{240, 290};
constexpr float BenchScale = 0.8f;

// The outer node has the scaled size, while the body keeps 240 x 290 and is scaled as a whole. At
// 0.8 the node is 192 x 232, and offsets inside the body are still written for the full-size
// portrait. The touch area belongs to the outer node, so its size is not scaled.
template <class View>
View& BuildCustomer(Node& parent, float scale, const Placement& touchArea) {
    Node& node = AddNode(parent, "Customer", {.size = PortraitSize * scale});
    auto& view = node.Add<View>();
    Node& body = AddNode(node, "Body", {.size = PortraitSize});
    body.scale = scale;
    Node& figure = AddNode(body, "Figure");
    view.figure = figure;
    view.customerHighlight = AddImage(figure, "Outline", "", Filling()).GetNode();
    view.customerHighlight->SetActive(false);
    view.customerImage = AddImage(figure, "Portrait", "", Filling());
    view.tintSpriteRoot = AddImage(figure, "Tint", "customers/tint").GetNode();
    view.selectButton = AddButton(node, "SelectButton", "", touchArea);
    return view;
}

UI::QueueCustomerView& BuildQueueCustomer(Node& parent, const Ingredients& ingredients) {
    // Only what shows above the counter takes the touch.
    auto& view = BuildCustomer<UI::QueueCustomerView>(parent, 1, Offset(0, 30).Sized(240, 200));
    BuildBubbles(view, Speaker::Below, ingredients);
    return view;
}

UI::VendingCustomerView& BuildBenchCustomer(Node& parent, const Ingredients& ingredients) {
    // No higher than the step between the seats, so that the one in front takes no touch that is meant for the other.
    auto& view = BuildCustomer<UI::VendingCustomerView>(parent, BenchScale, Offset(0, 0).Sized(200, 160));
    // Inside the figure, so it shrinks with the portrait: 73 below the centre becomes 58.4 at the
    // bench's scale.
    view.receiptObject = AddImage(*view.figure, "Receipt", "customers/receipt", Offset(0, -73)).GetNode();
    BuildBubbles(view, Speaker::Right, ingredients);
    return view;
}

}  // namespace

CustomerTemplates LoadCustomerTemplates() {
    const Ingredients ingredients = LoadShared<Runtime::IngredientVisualCatalogSO>("config/ingredient_visuals.json");
    // The lambdas capture the shared pointer by value, so the ingredient visuals live as long as
    // the templates, after this function has returned.
    return {LoadShared<UI::CharacterSpriteCatalogSO>("config/characters.json"),
            [=](Node& parent) -> UI::QueueCustomerView& { return BuildQueueCustomer(parent, ingredients); },
            [=](Node& parent) -> UI::VendingCustomerView& { return BuildBenchCustomer(parent, ingredients); }};
}

}  // namespace Zarnel2::Game
