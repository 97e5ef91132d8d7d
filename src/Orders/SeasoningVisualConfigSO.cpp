/*
 * Looks up a seasoning's sprites by id in the configured rows, using the shared `FindRow`.
 */
#include "Orders/SeasoningVisualConfigSO.h"

#include "Orders/CatalogRows.h"

namespace Zarnel2::Runtime {

void SeasoningVisualConfigSO::Entry::Describe(ConfigFields& field) {
    field("seasoningId", seasoningId);
    field("moundSprite", moundSprite);
    field("packetSprite", packetSprite);
    field("tornPacketSprite", tornPacketSprite);
}

const SeasoningVisualConfigSO::Entry* SeasoningVisualConfigSO::TryGet(std::string_view seasoningId) const {
    return FindRow(entries, &Entry::seasoningId, seasoningId);
}

const Sprite* SeasoningVisualConfigSO::GetMound(std::string_view seasoningId, Domain::Side) const {
    const Entry* entry = TryGet(seasoningId);
    // Null when no row has the id, and also when the row has no mound, as in the default rows,
    // which set an id alone.
    return entry ? entry->moundSprite : nullptr;
}

}  // namespace Zarnel2::Runtime
