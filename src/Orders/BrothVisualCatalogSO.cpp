#include "Orders/BrothVisualCatalogSO.h"

namespace Zarnel2::Domain {

// Found by its argument's namespace, which an unnamed one would hide it from.
static void ReadConfig(const ConfigValue& value, Side& into) {
    into = static_cast<Side>(value.OneOf({"Left", "Right"}));
}

}  // namespace Zarnel2::Domain

namespace Zarnel2::Runtime {

void BrothVisualCatalogSO::Entry::Describe(ConfigFields& field) {
    field("seasoningId", seasoningId);
    field("side", side);
    field("sprite", sprite);
}

const Sprite* BrothVisualCatalogSO::Get(std::string_view seasoningId, Domain::Side side) const {
    if (seasoningId.empty()) return nullptr;
    for (const Entry& entry : entries) {
        if (entry.side == side && entry.seasoningId == seasoningId) return entry.sprite;
    }
    return nullptr;
}

}  // namespace Zarnel2::Runtime
