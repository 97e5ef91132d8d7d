// The broth that each seasoning turns into, for each half of the cup.
#pragma once

#include "Domain/Domain.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::Runtime {

struct BrothVisualCatalogSO {
    struct Entry {
        std::string seasoningId;
        Domain::Side side = Domain::Side::Left;
        const Sprite* sprite = nullptr;

        void Describe(ConfigFields& field);
    };

    std::vector<Entry> entries;

    void Describe(ConfigFields& field) { field("entries", entries); }

    const Sprite* Get(std::string_view seasoningId, Domain::Side side) const;
};

}  // namespace Zarnel2::Runtime
