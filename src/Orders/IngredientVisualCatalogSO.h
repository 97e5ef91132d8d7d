// What each ingredient looks like: its icon and, for a noodle, how it lies in the tray and in each half of the cup.
#pragma once

#include "Domain/Domain.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::Runtime {

struct IngredientVisualCatalogSO {
    struct Entry {
        std::string id;
        const Sprite* icon = nullptr;
        const Sprite* noodleTraySprite = nullptr;
        const Sprite* noodleBowlLeft = nullptr;
        const Sprite* noodleBowlRight = nullptr;

        void Describe(ConfigFields& field);
    };

    std::vector<Entry> entries;

    void Describe(ConfigFields& field) { field("entries", entries); }

    /// The first row with that id, or null.
    const Entry* TryGet(std::string_view id) const;
    /// The icon.
    const Sprite* Get(std::string_view id) const;

    // The icon stands in for a sprite that the row lacks.
    const Sprite* GetNoodleTray(std::string_view id) const;
    const Sprite* GetNoodleBowl(std::string_view id, Domain::Side side) const;

private:
    const Sprite* SpriteOrIcon(std::string_view id, const Sprite* Entry::*sprite) const;
};

}  // namespace Zarnel2::Runtime
