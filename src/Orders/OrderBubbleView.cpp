/*
 * Turns an order into what the nodes of its bubble show. `Render` stores the order and `Draw` lays
 * it out as icons or as words, with both halves going through the same helpers for icons, toppings
 * and seasoning labels. A change of language runs `Draw` again on the stored order. The arrows are
 * separate state, which `SetArrow` and `SetSelectionHighlight` change without drawing the order
 * again.
 */
#include "Orders/OrderBubbleView.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Localization.h"

namespace Zarnel2::UI {
namespace {

using Domain::HalfVisualMode;

// Stands in when `seasoningLabelFixedHeight` is 0 or less.
constexpr float FallbackLabelHeight = 32;

std::string_view OrDash(std::string_view id) {
    return id.empty() ? "-" : id;
}

void LogRender(const Domain::OrderBubbleData& data) {
    Log::Info(
        "[OrderBubbleView.Render] wrapperRequired={} wrapperId={} | L: {}+{} top={} | R: {}+{} top={} | mode L={} R={}",
        data.wrapperRequired ? "True" : "False", OrDash(data.wrapperId), data.left.noodleId, data.left.seasoningId,
        OrDash(data.left.toppingId), data.right.noodleId, data.right.seasoningId, OrDash(data.right.toppingId),
        NameOf(data.leftMode), NameOf(data.rightMode));
}

void ShowSprite(Ref<Image> image, const Sprite* sprite) {
    if (!image) return;
    image->sprite = sprite;
    // With no sprite the image is switched off, rather than left enabled with nothing to draw.
    image->SetEnabled(sprite != nullptr);
}

void ApplyIcon(Ref<Node> node, const Sprite* sprite) {
    if (!node) return;
    ShowSprite(node->GetInChildren<Image>(), sprite);
    // Blanks a word on the node itself, so that none shows along with the icon.
    if (const Ref<Label> label = node->Get<Label>()) label->SetText("");
}

Ref<Label> ApplyText(Ref<Node> node, std::string_view text) {
    const Ref<Label> label = node ? node->Get<Label>() : nullptr;
    if (label) label->SetText(text);
    return label;
}

/// Each arrow once, where neighbouring places share one, as all the places of a bubble mostly do.
template <class Visit>
void ForEachArrow(const std::vector<Ref<Node>>& arrows, Visit visit) {
    // Compares with the arrow just before and no further back: A, A, B, A visits A twice, so a
    // visit must bear repeating. It points into `arrows`, which a visit must not change.
    const Ref<Node>* last = nullptr;
    for (const Ref<Node>& arrow : arrows) {
        if (last && *last == arrow) continue;
        last = &arrow;
        visit(arrow);
    }
}

}  // namespace

// Compares nodes, not indices: with the places A, A, B, index 1 shows A although only the first A
// is visited. An index out of range, such as -1, leaves `shown` null, which hides every arrow
// there is.
void ShowOnlyArrow(const std::vector<Ref<Node>>& arrows, int index) {
    const Ref<Node> shown =
        index >= 0 && index < std::ssize(arrows) ? arrows[static_cast<std::size_t>(index)] : nullptr;
    ForEachArrow(arrows, [&](const Ref<Node>& arrow) { SetActive(arrow, arrow == shown); });
}

void OrderBubbleView::OnCreate() {
    // Calls `Draw` and not `Render`, which would find the order unchanged and leave the old words
    // standing.
    WhileAlive(Localization::OnLocaleChanged(), [this] { Draw(); });
}

// The queue and the bench show every customer again whenever someone moves up, mostly with the order they have.
void OrderBubbleView::Render(const Domain::OrderBubbleData& data) {
    LogRender(data);
    // The order is logged before this check, so a repeated one still leaves a line in the log.
    if (_isDrawn && data == _data) return;
    _data = data;
    Draw();
    // Stays false if the first `Draw` throws, so that the same order is tried again.
    _isDrawn = true;
}

void OrderBubbleView::SetArrow(int index) {
    _activeArrowIndex = index;
    ShowOnlyArrow(arrowPointers, index);
    // Must follow `ShowOnlyArrow`, because the highlight goes by which arrow is active now.
    SetSelectionHighlight(_selectionHighlightOn);
}

void OrderBubbleView::SetSelectionHighlight(bool on) {
    _selectionHighlightOn = on;
    ForEachArrow(arrowPointers, [&](const Ref<Node>& arrow) {
        // Hidden arrows have their highlight switched off too, so none is left lit when its arrow
        // comes back.
        if (arrow) SetActive(arrow->Find("Highlight"), on && _activeArrowIndex >= 0 && arrow->IsActiveSelf());
    });
}

std::string OrderBubbleView::LocalizeFromTable(std::string_view key) {
    return std::string(Localization::Get(key));
}

std::string OrderBubbleView::LocalizeKey(const std::string& key) const {
    return key.empty() || !Localize ? key : Localize(key);
}

std::string OrderBubbleView::LocalizeIngredient(const std::string& id) const {
    if (id.empty()) return "-";
    // The table's key is the id with "_name" added: "wrap_red" is looked up as "wrap_red_name".
    // Without a `Localize` function the bare id is shown.
    return Localize ? Localize(id + "_name") : id;
}

void OrderBubbleView::Draw() const {
    ApplyIcon(serviceType, _data.service == Domain::ServiceType::EatIn ? eatInSprite : sealAndGoSprite);
    SetActive(wrapper, _data.wrapperRequired);
    if (_data.wrapperRequired) ApplyIngredientIcon(wrapper, _data.wrapperId);

    // One half in text mode is enough to put both halves in the text layout, since the two layouts
    // are never shown together.
    const bool asText =
        _data.leftMode == HalfVisualMode::TextPlusText || _data.rightMode == HalfVisualMode::TextPlusText;
    SetActive(cupRoot, false);
    SetActive(iconModeRoot, !asText);
    SetActive(textModeRoot, asText);
    if (asText) {
        RenderTextHalf({ttLeftNoodleText, ttLeftSeasoningText, ttLeftToppingIcon ? ttLeftToppingIcon : leftToppingIcon},
                       _data.left);
        RenderTextHalf(
            {ttRightNoodleText, ttRightSeasoningText, ttRightToppingIcon ? ttRightToppingIcon : rightToppingIcon},
            _data.right);
    } else {
        RenderIconHalf({leftNoodleRoot, leftSeasoningIcon, leftToppingIcon, leftText}, _data.left, _data.leftMode);
        RenderIconHalf({rightNoodleRoot, rightSeasoningIcon, rightToppingIcon, rightText}, _data.right,
                       _data.rightMode);
    }
    // Comes last, because the halves above show and hide nodes and set the widths of the seasoning
    // labels.
    for (const Ref<HorizontalLayout>& row : rows) {
        if (row) row->Rebuild();
    }
}

void OrderBubbleView::RenderIconHalf(const IconHalf& half, const Pair& pair, HalfVisualMode mode) const {
    SetActive(half.noodle, true);
    ApplyIngredientIcon(half.noodle, pair.noodleId);
    SetActive(half.seasoning, !pair.useSeasoningText);
    ApplyIngredientIcon(half.seasoning, pair.seasoningId);
    ApplyTopping(half.topping, pair.toppingId);

    if (!half.text) return;
    // `useSeasoningText` puts the word in place of the seasoning's icon, while `IconPlusText`
    // without it shows both.
    const bool worded = mode == HalfVisualMode::IconPlusText || pair.useSeasoningText;
    // The label is switched and not the text alone, so that the background goes with the word.
    half.text->Parent()->SetActive(worded);
    if (worded) ApplySeasoningLabel(half.text, pair);
}

void OrderBubbleView::RenderTextHalf(const TextHalf& half, const Pair& pair) const {
    // `noodleIconOnly` belongs to the whole order, so it is read from `_data` and not from the
    // pair. The text is emptied, since the node may still hold the last order's noodle.
    ApplyText(half.noodle, _data.noodleIconOnly ? "" : LocalizeIngredient(pair.noodleId));
    ApplySeasoningLabel(half.seasoning, pair);
    ApplyTopping(half.topping, pair.toppingId);
}

void OrderBubbleView::ApplyIngredientIcon(Ref<Node> node, const std::string& id) const {
    ApplyIcon(node, FindIcon(id));
}

void OrderBubbleView::ApplyTopping(Ref<Node> node, const std::string& id) const {
    SetActive(node, !id.empty());
    ApplyIngredientIcon(node, id);
}

void OrderBubbleView::ApplySeasoningLabel(Ref<Node> textNode, const Pair& pair) const {
    if (!textNode) return;
    Node& label = *textNode->Parent();
    ShowSprite(label.Get<Image>(), FindSeasoningMaterial(seasoningMaterials, pair.seasoningId));

    // A text of the pair's own is taken as a key for the table; without one the seasoning's name
    // is used.
    const std::string word =
        pair.seasoningText.empty() ? LocalizeIngredient(pair.seasoningId) : LocalizeKey(pair.seasoningText);
    if (const Ref<Label> text = ApplyText(textNode, word)) {
        // The word is measured after it is set, so a change of language resizes the label as well.
        // A word 50 wide with the default padding of 16 gives a width of 66, and the width is
        // never below 2.
        label.size = {std::max(2.0f, text->PreferredWidth() + seasoningLabelPadding),
                      seasoningLabelFixedHeight > 0 ? seasoningLabelFixedHeight : FallbackLabelHeight};
    }
}

// A catalogue may list the wrapper "wrap_red" as "wrapper_red".
const Sprite* OrderBubbleView::FindIcon(const std::string& id) const {
    constexpr std::string_view Prefix = "wrap_";
    if (!ingredientCatalog) return nullptr;
    const auto* entry = ingredientCatalog->TryGet(id);
    // The id is tried as it stands first, so a row named "wrap_red" wins over "wrapper_red". A
    // bare "wrap_" names no wrapper and is not rewritten.
    if (!entry && id.starts_with(Prefix) && id != Prefix) {
        entry = ingredientCatalog->TryGet("wrapper_" + id.substr(Prefix.size()));
    }
    return entry ? entry->icon : nullptr;
}

const Sprite* FindSeasoningMaterial(std::span<const SeasoningMaterialEntry> entries, std::string_view seasoningId) {
    // Searching from the back lets a later entry override an earlier one. An entry without a
    // material is passed over, so it cannot hide an earlier one that has it.
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const SeasoningMaterialEntry& entry) {
        return entry.material && entry.seasoningId == seasoningId;
    });
    // An empty id is turned down here because an entry whose own id is empty would match it.
    return seasoningId.empty() || last == entries.rend() ? nullptr : last->material;
}

}  // namespace Zarnel2::UI
