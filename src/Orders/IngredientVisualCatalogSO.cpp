/*
 * Looks up ingredient sprites by id in the configured rows. The getters that return a sprite go
 * through `SpriteOrIcon`, which takes a pointer to the member wanted, finds the row with `TryGet`,
 * and falls back to that row's icon.
 */
#include "Orders/IngredientVisualCatalogSO.h"

#include "Orders/CatalogRows.h"

namespace Zarnel2::Runtime {

void IngredientVisualCatalogSO::Entry::Describe(ConfigFields& field) {
    field("id", id);
    field("icon", icon);
    field("noodleTraySprite", noodleTraySprite);
    field("noodleBowlLeft", noodleBowlLeft);
    field("noodleBowlRight", noodleBowlRight);
}

const IngredientVisualCatalogSO::Entry* IngredientVisualCatalogSO::TryGet(std::string_view id) const {
    return FindRow(entries, &Entry::id, id);
}

const Sprite* IngredientVisualCatalogSO::Get(std::string_view id) const {
    return SpriteOrIcon(id, &Entry::icon);
}

const Sprite* IngredientVisualCatalogSO::GetNoodleTray(std::string_view id) const {
    return SpriteOrIcon(id, &Entry::noodleTraySprite);
}

const Sprite* IngredientVisualCatalogSO::GetNoodleBowl(std::string_view id, Domain::Side side) const {
    return SpriteOrIcon(id, side == Domain::Side::Left ? &Entry::noodleBowlLeft : &Entry::noodleBowlRight);
}

const Sprite* IngredientVisualCatalogSO::SpriteOrIcon(std::string_view id, const Sprite* Entry::*sprite) const {
    const Entry* entry = TryGet(id);
    if (!entry) return nullptr;
    // For `Get` both branches read the same member, so a row without an icon gives null, just as
    // an unknown id does.
    return entry->*sprite ? entry->*sprite : entry->icon;
}

}  // namespace Zarnel2::Runtime
