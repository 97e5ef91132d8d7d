// Draws one order in its bubble: the service, the wrapper, and the two halves of the cup as icons or as words.
#pragma once

#include <span>

#include "Domain/OrderBubbleData.h"
#include "Engine/Canvas/HorizontalLayout.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Node.h"
#include "Orders/IngredientVisualCatalogSO.h"
#include "Orders/PatienceBarColors.h"

namespace Zarnel2::UI {

struct SeasoningMaterialEntry {
    std::string seasoningId;
    /// The background of the seasoning's word.
    const Sprite* material = nullptr;
};

class OrderBubbleView : public Component {
public:
    Ref<Node> serviceType, wrapper;
    /// A picture of the whole cup, which no layout uses.
    Ref<Node> cupRoot;

    // The parent of each seasoning text, in both layouts, is its label.
    Ref<Node> iconModeRoot;
    Ref<Node> leftNoodleRoot, leftSeasoningIcon, leftToppingIcon, leftText;
    Ref<Node> rightNoodleRoot, rightSeasoningIcon, rightToppingIcon, rightText;

    Ref<Node> textModeRoot;
    Ref<Node> ttLeftNoodleText, ttLeftSeasoningText, ttRightNoodleText, ttRightSeasoningText;
    /// For a text layout that has its toppings elsewhere than the icon layout.
    Ref<Node> ttLeftToppingIcon, ttRightToppingIcon;
    /// Laid out as an order is drawn, since only that shows or hides what is in them.
    std::vector<Ref<HorizontalLayout>> rows;

    const Sprite* eatInSprite = nullptr;
    const Sprite* sealAndGoSprite = nullptr;
    /// One for each place a customer can be in. Each may have a child named "Highlight".
    std::vector<Ref<Node>> arrowPointers;
    PatienceBarColors patienceColors = PatienceBarColors::Default();
    std::shared_ptr<const Runtime::IngredientVisualCatalogSO> ingredientCatalog;
    std::vector<SeasoningMaterialEntry> seasoningMaterials;
    float seasoningLabelFixedHeight = 32;
    /// How much wider a label is than its word.
    float seasoningLabelPadding = 16;
    std::function<std::string(std::string_view key)> Localize = LocalizeFromTable;

    /// Leaves the bubble as it is when it shows that order already: what it looks up for an order is set before the
    /// first is drawn.
    void Render(const Domain::OrderBubbleData& data);
    /// -1 for none.
    void SetArrow(int index);
    void SetSelectionHighlight(bool on);
    Color GetPatienceColor(float ratio) const { return patienceColors.Evaluate(ratio); }

    static std::string LocalizeFromTable(std::string_view key);
    std::string LocalizeKey(const std::string& key) const;
    std::string LocalizeIngredient(const std::string& id) const;

private:
    using Pair = Domain::NoodleSeasoningPair;

    struct IconHalf {
        Ref<Node> noodle, seasoning, topping, text;
    };
    struct TextHalf {
        Ref<Node> noodle, seasoning, topping;
    };

    void OnCreate() override;

    void Draw() const;
    void RenderIconHalf(const IconHalf& half, const Pair& pair, Domain::HalfVisualMode mode) const;
    void RenderTextHalf(const TextHalf& half, const Pair& pair) const;
    void ApplyIngredientIcon(Ref<Node> node, const std::string& id) const;
    void ApplyTopping(Ref<Node> node, const std::string& id) const;
    void ApplySeasoningLabel(Ref<Node> textNode, const Pair& pair) const;
    const Sprite* FindIcon(const std::string& id) const;

    Domain::OrderBubbleData _data;  // to be worded again when the language changes
    /// Whether the nodes show `_data`. Nothing but this view changes them, and nothing but the language changes what
    /// it makes of an order, so an order that it shows already is left as it is.
    bool _isDrawn = false;
    int _activeArrowIndex = -1;
    bool _selectionHighlightOn = false;
};

/// The last entry of that seasoning that has a material, or null.
const Sprite* FindSeasoningMaterial(std::span<const SeasoningMaterialEntry> entries, std::string_view seasoningId);

/// Shows only the arrow at `index`, which may be none. Several places may share one arrow.
void ShowOnlyArrow(const std::vector<Ref<Node>>& arrows, int index);

}  // namespace Zarnel2::UI
