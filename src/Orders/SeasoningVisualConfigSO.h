// Each seasoning's packet, and the mound that is poured from it.
#pragma once

#include "Domain/Domain.h"
#include "Domain/IngredientIds.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::Runtime {

struct SeasoningVisualConfigSO {
    struct Entry {
        std::string seasoningId;
        const Sprite* moundSprite = nullptr;
        const Sprite* packetSprite = nullptr;
        const Sprite* tornPacketSprite = nullptr;

        void Describe(ConfigFields& field);
    };

    std::vector<Entry> entries{{Domain::Ids::Spicy},     {Domain::Ids::Curry},   {Domain::Ids::Mala},
                               {Domain::Ids::Garlic},    {Domain::Ids::Seafood}, {Domain::Ids::Veggie},
                               {Domain::Ids::ClearSoup}, {Domain::Ids::Soy}};

    void Describe(ConfigFields& field) { field("entries", entries); }

    /// The first row with that id, or null.
    const Entry* TryGet(std::string_view seasoningId) const;
    /// Both halves draw the same mound.
    const Sprite* GetMound(std::string_view seasoningId, Domain::Side side) const;
};

}  // namespace Zarnel2::Runtime
