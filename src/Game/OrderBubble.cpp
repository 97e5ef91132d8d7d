/*
 * Builds a customer's order bubble and reaction bubble as node trees, and hands their parts to the
 * components that drive them. The content of an order is laid out twice, as icons and as words,
 * and both go to OrderBubbleView. OrderBubbleShape gets the halves and words of both layouts and
 * the divider, so that it can move and scale them together when the bubble turns tall. The
 * patience bar goes to the customer's view itself.
 */
#include "Game/OrderBubble.h"

#include "Engine/Canvas/Build.h"
#include "Engine/Canvas/HorizontalLayout.h"
#include "Game/OrderBubbleShape.h"
#include "Game/Style.h"

namespace Zarnel2::Game {
namespace {

// An order reads downward: noodle and topping, seasoning, and a footer with service, patience and wrapper.
constexpr float HalfWidth = 164;
constexpr float NoodleRow = 62;
constexpr float SeasoningRow = -9;
/// From the bottom edge.
constexpr float FooterRow = 40;

constexpr Vec2 ReactionSize{330, 150};
/// More than any queue or bench has. One arrow serves them all, since a bubble keeps to its customer's side.
constexpr std::size_t Places = 16;

// Anchored to the bottom edge, so that the footer keeps to it in a tall bubble. At a height of 216
// the row lies at -108 + 40 = -68 from the centre, at 520 it lies at -260 + 40 = -220.
Placement InFooter(float x, Vec2 size) {
    return {{x, FooterRow}, size, {0.5f, 0}, {0.5f, 0}};
}

Node& AddIcon(Node& parent, std::string name, const Placement& placement) {
    return AddFittedImage(parent, std::move(name), "", placement).GetNode();
}

Node& AddWord(Node& parent, std::string name, const Placement& placement) {
    return AddLabel(parent, std::move(name), {.fontSize = SmallestText}, Ink, placement).GetNode();
}

/// The word on its pill, which the view fits round it.
Node& AddSeasoningWord(Node& half, float y) {
    return AddWord(AddImage(half, "SeasoningLabel", "", Offset(0, y)).GetNode(), "SeasoningWord", Filling());
}

// Each call adds to the list it is given, so after both layouts leftHalves and rightHalves hold
// two nodes each. OrderBubbleShape sets their place and scale, which is why they can start
// centred.
Node& AddHalf(Node& layout, std::string name, std::vector<Ref<Node>>& halves) {
    return *halves.emplace_back(AddNode(layout, std::move(name), Centred()));
}

/// Noodle and topping side by side, which the view stands in their row as it draws an order.
Node& AddTopRow(Node& half, UI::OrderBubbleView& bubble) {
    Node& row = AddNode(half, "TopRow", Offset(0, NoodleRow).Sized(HalfWidth, 0));
    HorizontalLayout& layout = row.Add<HorizontalLayout>();
    layout.spacing = 4;
    // Off, so that it does not arrange the row by itself; the view reaches it through bubble.rows,
    // left half first.
    layout.SetEnabled(false);
    bubble.rows.emplace_back(layout);
    return row;
}

void BuildIconHalf(Node& half, UI::OrderBubbleView& bubble, Ref<Node>& noodle, Ref<Node>& topping, Ref<Node>& seasoning,
                   Ref<Node>& word) {
    Node& row = AddTopRow(half, bubble);
    // With the spacing, 72 + 4 + 64 = 140, which fits the half's 164.
    noodle = AddIcon(row, "Noodle", {.size = Vec2{72}});
    topping = AddIcon(row, "Topping", {.size = Vec2{64}});
    // Icon and word share one spot, so they would overlap if both were shown.
    seasoning = AddIcon(half, "Seasoning", Offset(0, SeasoningRow).Sized(68, 68));
    word = AddSeasoningWord(half, SeasoningRow);
}

void BuildTextHalf(Node& half, Ref<Node>& noodle, Ref<Node>& seasoning, Ref<Node>& topping) {
    // From the centre, the noodle word takes 60 to 100, the seasoning pill, 46 high, 12 to 58, and
    // the topping -47 to 7, so none of them touch.
    noodle = AddWord(half, "NoodleWord", Offset(0, 80).Sized(HalfWidth, 40));
    seasoning = AddSeasoningWord(half, 35);
    topping = AddIcon(half, "Topping", Offset(0, -20).Sized(54, 54));
}

void BuildLayouts(Node& content, UI::OrderBubbleView& bubble, OrderBubbleShape& shape) {
    shape.divider = AddImage(content, "Divider", "bubbles/divider").GetNode();

    Node& icons = AddNode(content, "IconLayout");
    bubble.iconModeRoot = icons;
    BuildIconHalf(AddHalf(icons, "LeftHalf", shape.leftHalves), bubble, bubble.leftNoodleRoot, bubble.leftToppingIcon,
                  bubble.leftSeasoningIcon, bubble.leftText);
    BuildIconHalf(AddHalf(icons, "RightHalf", shape.rightHalves), bubble, bubble.rightNoodleRoot,
                  bubble.rightToppingIcon, bubble.rightSeasoningIcon, bubble.rightText);

    Node& texts = AddNode(content, "TextLayout");
    bubble.textModeRoot = texts;
    BuildTextHalf(AddHalf(texts, "LeftHalf", shape.leftHalves), bubble.ttLeftNoodleText, bubble.ttLeftSeasoningText,
                  bubble.ttLeftToppingIcon);
    BuildTextHalf(AddHalf(texts, "RightHalf", shape.rightHalves), bubble.ttRightNoodleText, bubble.ttRightSeasoningText,
                  bubble.ttRightToppingIcon);

    // Must come after the halves, since it follows the references that they have just filled. A
    // seasoning word is scaled through its parent, the pill, so that both grow alike; a noodle
    // word has no pill and is listed itself.
    shape.words = {bubble.leftText->Parent(),  bubble.ttLeftSeasoningText->Parent(),  bubble.ttLeftNoodleText,
                   bubble.rightText->Parent(), bubble.ttRightSeasoningText->Parent(), bubble.ttRightNoodleText};
}

void BuildBadges(Node& content, UI::OrderBubbleView& bubble) {
    // Across the footer, service takes -161 to -103, patience -94 to 58 and the wrapper 66 to 162,
    // within the bubble's half width of 176.
    bubble.serviceType = AddIcon(content, "Service", InFooter(-132, Vec2{58}));
    bubble.eatInSprite = &Art::Get("counter/service_eat_in");
    bubble.sealAndGoSprite = &Art::Get("counter/service_seal_go");
    bubble.wrapper = AddIcon(content, "Wrapper", InFooter(114, {96, 46}));
}

void BuildPatienceBar(Node& content, UI::CustomerView& view) {
    Node& track = AddImage(content, "Patience", "bubbles/patience_track", InFooter(-18, {152, 24})).GetNode();
    view.patienceFill = AddImage(AddNode(track, "Groove", Filling(3)), "Fill", "bubbles/patience_fill", Filling());
    view.patienceSlider = track.Add<Slider>();
    view.patienceSlider->fill = view.patienceFill->GetNode();
}

/// The point of a bubble's edge, as a fraction of its rectangle, that is nearest to the customer.
Vec2 EdgeToward(Speaker speaker) {
    return speaker == Speaker::Below ? Vec2{0.5f, 0} : Vec2{1, 0.5f};
}

std::string ArrowSprite(Speaker speaker) {
    return speaker == Speaker::Below ? "bubbles/arrow_down" : "bubbles/arrow_right";
}

Node& AddArrow(Node& bubble, Speaker speaker) {
    return AddImage(bubble, "Arrow", ArrowSprite(speaker),
                    {.anchorMin = EdgeToward(speaker), .anchorMax = EdgeToward(speaker)})
        .GetNode();
}

/// It grows away from the customer, and so never over the face.
Node& AddSpeechArea(Node& root, std::string name, Vec2 size, Speaker speaker) {
    // For Below the factor is {0, -0.5}, which puts the area at {0, -108}; for Right it is {0.5,
    // 0}, which gives {176, 0}. The pivot is that same edge, which therefore stays put when the
    // height changes. A reaction also goes by OrderBubbleSize here, so it starts from the same
    // edge as the order.
    Node& area = AddNode(root, std::move(name), {(EdgeToward(speaker) - 0.5f) * OrderBubbleSize, size});
    area.pivot = EdgeToward(speaker);
    return area;
}

void BuildOrderBubble(UI::CustomerView& view, Speaker speaker,
                      std::shared_ptr<const Runtime::IngredientVisualCatalogSO> ingredients) {
    Node& root = AddNode(view.GetNode(), "OrderBubble", {.size = OrderBubbleSize});
    Node& content = AddSpeechArea(root, "Content", OrderBubbleSize, speaker);
    auto& zoom = root.Add<UI::OrderBubbleZoom>();
    zoom.zoomContent = content;
    auto& shape = root.Add<OrderBubbleShape>();
    shape.zoom = zoom;

    auto& bubble = root.Add<UI::OrderBubbleView>();
    // Must read the catalogue before the next line moves the pointer away and leaves it null.
    bubble.seasoningMaterials = SeasoningPills(*ingredients);
    bubble.ingredientCatalog = std::move(ingredients);
    bubble.seasoningLabelFixedHeight = 46;
    bubble.seasoningLabelPadding = 26;

    view.orderBubbleRoot = root;
    view.orderBubbleView = bubble;
    // Built before the paper, and so under it: only the rim of 10 that sticks out is seen.
    view.bubbleHighlight = AddImage(content, "Highlight", "bubbles/highlight", Filling(-10)).GetNode();
    view.bubbleHighlight->SetActive(false);
    AddImage(content, "Paper", "bubbles/order", Filling()).hitTarget = true;
    Node& arrow = AddArrow(content, speaker);
    AddImage(arrow, "Highlight", ArrowSprite(speaker) + "_highlight");
    bubble.arrowPointers.assign(Places, arrow);
    BuildLayouts(content, bubble, shape);
    BuildBadges(content, bubble);
    BuildPatienceBar(content, view);
}

void BuildReactionBubble(UI::CustomerView& view, Speaker speaker) {
    Node& root = AddNode(view.GetNode(), "ReactionBubble", Centred());
    Node& content = AddSpeechArea(root, "Content", ReactionSize, speaker);
    AddImage(content, "Paper", "bubbles/reaction", Filling());

    auto& reaction = root.Add<UI::ExpressionBubbleView>();
    reaction.arrowPointers.assign(Places, AddArrow(content, speaker));
    reaction.reactionText = AddLabel(content, "Reaction", OneLine(44), Ink, Filling(28));
    reaction.Hide();
    view.expressionBubbleView = reaction;
}

}  // namespace

// Keeps the catalogue's order. An id such as season_x gets ingredients/season_x_label; other ids
// are passed over, and without seasonings the list is empty.
std::vector<UI::SeasoningMaterialEntry> SeasoningPills(const Runtime::IngredientVisualCatalogSO& ingredients) {
    std::vector<UI::SeasoningMaterialEntry> pills;
    for (const auto& entry : ingredients.entries) {
        if (entry.id.starts_with("season_")) {
            pills.push_back({entry.id, &Art::Get("ingredients/" + entry.id + "_label")});
        }
    }
    return pills;
}

void BuildBubbles(UI::CustomerView& view, Speaker speaker,
                  std::shared_ptr<const Runtime::IngredientVisualCatalogSO> ingredients) {
    BuildOrderBubble(view, speaker, std::move(ingredients));
    BuildReactionBubble(view, speaker);
}

}  // namespace Zarnel2::Game
