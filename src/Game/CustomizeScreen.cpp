/*
 * Lays out a card with a grid of floor slots, a grid of sign slots and a back button, and hands
 * them to the popup's controller. BuildSlots works out the positions and BuildSlot makes the
 * button, preview and highlight. Slots keep the order of the catalogue's sprites, so an index
 * means the same in both lists.
 */
#include "Game/CustomizeScreen.h"

#include <fmt/core.h>

#include "Game/Furniture.h"
#include "UI/Effects/ButtonScaleFeedback.h"

namespace Zarnel2::Game {
namespace {

/// Slots in centred rows.
struct SlotGrid {
    std::string_view name;
    // Centre of the first row, measured up from the card's centre. Later rows go down from it.
    float firstRowY;
    Vec2 slotSize;
    std::size_t perRow;
};

constexpr float SlotGap = 14;
// Five slots and four gaps make 756, and three sign slots with two gaps make 757, so full rows of
// both grids look equally wide on the 860 card.
constexpr SlotGrid FloorGrid{"FloorSlot", 325, {140, 140}, 5};
constexpr SlotGrid SignGrid{"SignSlot", 85, {243, 130}, 3};

UI::CosmeticSlotRef BuildSlot(Node& panel, std::string name, const Sprite* sprite, const Placement& placement) {
    Button& button = AddButton(panel, std::move(name), "ui/slot", placement);
    Node& slot = button.GetNode();
    slot.Add<UI::ButtonScaleFeedback>();
    AddFittedImage(slot, "Preview", "", Filling(16)).sprite = sprite;
    // Reaches 12 beyond the slot, which is less than SlotGap, so it does not touch the
    // neighbouring slot.
    return {button, AddImage(slot, "Highlight", "ui/slot_highlight", Filling(-12)).GetNode()};
}

// A short last row is centred by its own length. With seven floor sprites, row 1 holds two, at
// columns -0.5 and 0.5, so x is -77 and 77 and y is 325 - 154 = 171. Without sprites the result is
// empty. `perRow` must not be zero, as it is a divisor.
std::vector<UI::CosmeticSlotRef> BuildSlots(Node& panel, const SlotGrid& grid,
                                            const std::vector<const Sprite*>& sprites) {
    std::vector<UI::CosmeticSlotRef> slots;
    const Vec2 pitch = grid.slotSize + SlotGap;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const std::size_t row = i / grid.perRow;
        // The subtraction cannot wrap below zero, because row * perRow is at most i, which is less
        // than the size.
        const std::size_t inRow = std::min(grid.perRow, sprites.size() - row * grid.perRow);
        const float column = static_cast<float>(i % grid.perRow) - static_cast<float>(inRow - 1) / 2;
        const Placement place{{column * pitch.x, grid.firstRowY - static_cast<float>(row) * pitch.y}, grid.slotSize};
        slots.push_back(BuildSlot(panel, fmt::format("{}{}", grid.name, i), sprites[i], place));
    }
    return slots;
}

}  // namespace

UI::CustomizePopupController& BuildCustomizeScreen(Node& parent, const Shell& shell,
                                                   std::shared_ptr<const UI::ShopCosmeticCatalogSO> catalog) {
    const Card card = AddCard(parent, "CustomizeScreen", "customize_title");
    AddText(card.panel, "FloorHeading", "customize_floor", OneLine(42), Offset(0, 440).Sized(700, 60));
    AddText(card.panel, "SignHeading", "customize_sign", OneLine(42), Offset(0, 195).Sized(700, 60));
    AddText(card.panel, "NameHint", "customize_name_hint", Paragraph(36), Offset(0, -255).Sized(700, 160));

    auto& popup = AddClicking<UI::CustomizePopupController>(card.screen, shell);
    popup.slotClickSound = AddClickSound(card.screen, "slot_click");
    popup.saveBridge = shell.saveBridge;
    popup.floorSlots = BuildSlots(card.panel, FloorGrid, catalog->floorTileSprites);
    popup.signSlots = BuildSlots(card.panel, SignGrid, catalog->signStyleSprites);
    popup.backButton = AddBackButton(card);
    // Last, because the move empties `catalog` and the slots above still read from it.
    popup.catalog = std::move(catalog);
    return popup;
}

}  // namespace Zarnel2::Game
