#include "Game/OrderBubble.h"

#include "Engine/Canvas/Build.h"
#include "Engine/Canvas/HorizontalLayout.h"
#include "Game/Style.h"

namespace Zarnel2::Game {
namespace {

// An order reads downward: noodle and topping, seasoning, and a footer with service, patience and wrapper.
constexpr float HalfWidth = 164;
constexpr float HalfCentre = 84;
constexpr float NoodleRow = 62;
constexpr float SeasoningRow = -9;
constexpr float FooterRow = -68;

constexpr Vec2 ReactionSize{330, 150};
/// More than any queue or bench has. One arrow serves them all, since a bubble keeps to its customer's side.
constexpr std::size_t Places = 16;

Node& AddIcon(Node& parent, std::string name, Vec2 position, Vec2 size) {
    Image& icon = AddImage(parent, std::move(name), "", {position, size});
    icon.preserveAspect = true;
    return icon.GetNode();
}

Node& AddWord(Node& parent, std::string name, const Placement& placement) {
    return AddLabel(parent, std::move(name), {.fontSize = SmallestText}, Ink, placement).GetNode();
}

/// The word on its pill, which the view fits round it.
Node& AddSeasoningWord(Node& half, float y) {
    return AddWord(AddImage(half, "SeasoningLabel", "", Offset(0, y)).GetNode(), "SeasoningWord", Filling());
}

Node& AddHalf(Node& layout, Domain::Side side) {
    const bool left = side == Domain::Side::Left;
    return AddNode(layout, left ? "LeftHalf" : "RightHalf", Offset(left ? -HalfCentre : HalfCentre, 0));
}

void BuildIconHalf(Node& half, Ref<Node>& noodle, Ref<Node>& topping, Ref<Node>& seasoning, Ref<Node>& word) {
    Node& row = AddNode(half, "TopRow", Offset(0, NoodleRow).Sized(HalfWidth, 0));
    row.Add<HorizontalLayout>().spacing = 4;
    noodle = AddIcon(row, "Noodle", {}, Vec2{72});
    topping = AddIcon(row, "Topping", {}, Vec2{64});
    seasoning = AddIcon(half, "Seasoning", {0, SeasoningRow}, Vec2{68});
    word = AddSeasoningWord(half, SeasoningRow);
}

void BuildTextHalf(Node& half, Ref<Node>& noodle, Ref<Node>& seasoning, Ref<Node>& topping) {
    noodle = AddWord(half, "NoodleWord", Offset(0, 78).Sized(HalfWidth, 40));
    seasoning = AddSeasoningWord(half, 36);
    topping = AddIcon(half, "Topping", {0, -16}, Vec2{58});
}

void BuildLayouts(Node& content, UI::OrderBubbleView& bubble) {
    using Domain::Side;
    AddImage(content, "Divider", "bubbles/divider", Offset(0, 30));

    Node& icons = AddNode(content, "IconLayout");
    bubble.iconModeRoot = icons;
    BuildIconHalf(AddHalf(icons, Side::Left), bubble.leftNoodleRoot, bubble.leftToppingIcon, bubble.leftSeasoningIcon,
                  bubble.leftText);
    BuildIconHalf(AddHalf(icons, Side::Right), bubble.rightNoodleRoot, bubble.rightToppingIcon,
                  bubble.rightSeasoningIcon, bubble.rightText);

    Node& texts = AddNode(content, "TextLayout");
    bubble.textModeRoot = texts;
    BuildTextHalf(AddHalf(texts, Side::Left), bubble.ttLeftNoodleText, bubble.ttLeftSeasoningText,
                  bubble.ttLeftToppingIcon);
    BuildTextHalf(AddHalf(texts, Side::Right), bubble.ttRightNoodleText, bubble.ttRightSeasoningText,
                  bubble.ttRightToppingIcon);
}

void BuildBadges(Node& content, UI::OrderBubbleView& bubble) {
    bubble.serviceType = AddIcon(content, "Service", {-132, FooterRow}, Vec2{58});
    bubble.eatInSprite = &Art::Get("counter/service_eat_in");
    bubble.sealAndGoSprite = &Art::Get("counter/service_seal_go");
    bubble.wrapper = AddIcon(content, "Wrapper", {114, FooterRow}, {96, 46});
}

void BuildPatienceBar(Node& content, UI::CustomerView& view) {
    Node& track =
        AddImage(content, "Patience", "bubbles/patience_track", Offset(-18, FooterRow).Sized(152, 24)).GetNode();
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
    Node& area = AddNode(root, std::move(name), {(EdgeToward(speaker) - 0.5f) * OrderBubbleSize, size});
    area.pivot = EdgeToward(speaker);
    return area;
}

std::vector<UI::SeasoningMaterialEntry> SeasoningPills(const Runtime::IngredientVisualCatalogSO& ingredients) {
    std::vector<UI::SeasoningMaterialEntry> pills;
    for (const auto& entry : ingredients.entries) {
        if (entry.id.starts_with("season_"))
            pills.push_back({entry.id, &Art::Get("ingredients/" + entry.id + "_label")});
    }
    return pills;
}

void BuildOrderBubble(UI::CustomerView& view, Speaker speaker,
                      std::shared_ptr<const Runtime::IngredientVisualCatalogSO> ingredients) {
    Node& root = AddNode(view.GetNode(), "OrderBubble", {.size = OrderBubbleSize});
    Node& content = AddSpeechArea(root, "Content", OrderBubbleSize, speaker);
    auto& zoom = root.Add<UI::OrderBubbleZoom>();
    zoom.zoomContent = content;
    zoom.clickZoomScale = 1.12f;  // any more would cover the patience of the customer above

    auto& bubble = root.Add<UI::OrderBubbleView>();
    bubble.seasoningMaterials = SeasoningPills(*ingredients);
    bubble.ingredientCatalog = std::move(ingredients);
    bubble.seasoningLabelFixedHeight = 46;
    bubble.seasoningLabelPadding = 26;

    view.orderBubbleRoot = root;
    view.orderBubbleView = bubble;
    view.bubbleHighlight = AddImage(content, "Highlight", "bubbles/highlight", Filling(-10)).GetNode();
    view.bubbleHighlight->SetActive(false);
    AddImage(content, "Paper", "bubbles/order", Filling()).hitTarget = true;
    Node& arrow = AddArrow(content, speaker);
    AddImage(arrow, "Highlight", ArrowSprite(speaker) + "_highlight");
    bubble.arrowPointers.assign(Places, arrow);
    BuildLayouts(content, bubble);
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

void BuildBubbles(UI::CustomerView& view, Speaker speaker,
                  std::shared_ptr<const Runtime::IngredientVisualCatalogSO> ingredients) {
    BuildOrderBubble(view, speaker, std::move(ingredients));
    BuildReactionBubble(view, speaker);
}

}  // namespace Zarnel2::Game
