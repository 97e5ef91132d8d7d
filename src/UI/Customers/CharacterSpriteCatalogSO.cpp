/*
 * Finds a character's sprites by pose and mood, and picks characters at random from the catalogue.
 * A lookup goes from an id to its row, and from there through `Pick`, which uses the numeric
 * places of the enumerators. The sprite lists must therefore stand in the order of the
 * enumerators. An unknown character or an index beyond its list gives null or an empty result, and
 * callers have to expect that.
 */
#include "UI/Customers/CharacterSpriteCatalogSO.h"

#include "Engine/Core/Random.h"
#include "Orders/CatalogRows.h"

namespace Zarnel2::UI {
namespace {

using Domain::CharacterEmotion;
using Domain::CharacterVariant;

/// The sprite at an enumerator's place in the list, or null.
template <class Enum>
const Sprite* Pick(Enum which, std::initializer_list<const Sprite*> sprites) {
    // A negative enumerator becomes a huge unsigned index, so the one comparison below rejects it
    // as well as an index past the end.
    const auto index = static_cast<std::size_t>(which);
    return index < sprites.size() ? sprites.begin()[index] : nullptr;
}

}  // namespace

const Sprite* CharacterSpriteSet::Get(CharacterVariant variant, CharacterEmotion emotion) const {
    // The outer list is ordered by pose, the inner ones by mood, and a new enumerator needs its
    // entry at the matching place. The idle list has a single entry: a mood at place 1 is not
    // below its size of 1, so it gives null.
    return Pick(variant, {Pick(emotion, {coinHappy, coinSad, coinDisappointment}),
                          Pick(emotion, {receiptHappy, receiptSad, receiptDisappointment}), Pick(emotion, {idleHappy}),
                          Pick(emotion, {sittingHappy, sittingSad, sittingDisappointment})});
}

const Sprite* CharacterSpriteSet::GetHighlight(CharacterVariant variant) const {
    return Pick(variant, {coinHighlight, receiptHighlight, idleHighlight, sittingHighlight});
}

const Sprite* CharacterSpriteSet::GetBlink(CharacterVariant variant, CharacterEmotion emotion) const {
    // The order has to stay the same as in `Get`, or a portrait would blink with the sprite of
    // another pose or mood.
    return Pick(variant, {Pick(emotion, {blinkCoinHappy, blinkCoinSad, blinkCoinDisappointment}),
                          Pick(emotion, {blinkReceiptHappy, blinkReceiptSad, blinkReceiptDisappointment}),
                          Pick(emotion, {blinkIdleHappy}),
                          Pick(emotion, {blinkSittingHappy, blinkSittingSad, blinkSittingDisappointment})});
}

void CharacterSpriteSet::Describe(ConfigFields& field) {
    field("characterId", characterId);
    field("coinHappy", coinHappy);
    field("coinSad", coinSad);
    field("coinDisappointment", coinDisappointment);
    field("receiptHappy", receiptHappy);
    field("receiptSad", receiptSad);
    field("receiptDisappointment", receiptDisappointment);
    field("idleHappy", idleHappy);
    field("sittingHappy", sittingHappy);
    field("sittingSad", sittingSad);
    field("sittingDisappointment", sittingDisappointment);
    field("coinHighlight", coinHighlight);
    field("receiptHighlight", receiptHighlight);
    field("idleHighlight", idleHighlight);
    field("sittingHighlight", sittingHighlight);
    field("tintSpritePositionStanding", tintSpritePositionStanding);
    field("tintSpritePositionSitting", tintSpritePositionSitting);
    field("skipBlink", skipBlink);
    field("blinkCoinHappy", blinkCoinHappy);
    field("blinkCoinSad", blinkCoinSad);
    field("blinkCoinDisappointment", blinkCoinDisappointment);
    field("blinkReceiptHappy", blinkReceiptHappy);
    field("blinkReceiptSad", blinkReceiptSad);
    field("blinkReceiptDisappointment", blinkReceiptDisappointment);
    field("blinkIdleHappy", blinkIdleHappy);
    field("blinkSittingHappy", blinkSittingHappy);
    field("blinkSittingSad", blinkSittingSad);
    field("blinkSittingDisappointment", blinkSittingDisappointment);
}

const CharacterSpriteSet* CharacterSpriteCatalogSO::TryGet(std::string_view characterId) const {
    return Runtime::FindRow(characters, &CharacterSpriteSet::characterId, characterId);
}

std::string CharacterSpriteCatalogSO::GetRandomIdExcluding(const CharacterIds& exclude) const {
    // With A and B in the catalogue and both excluded, this pass finds nobody and the next one
    // finds both. The list is still empty after that only when no row has an id.
    std::vector<std::string_view> ids = CollectUniqueCharacterIds(exclude);
    if (ids.empty()) ids = CollectUniqueCharacterIds({});
    return ids.empty() ? "" : std::string(Random::OneOf(ids));
}

// In the catalogue's order, as a pick depends on it.
std::vector<std::string_view> CharacterSpriteCatalogSO::CollectUniqueCharacterIds(const CharacterIds& exclude) const {
    // These are views into the ids in `characters`, so they hold only as long as that list is left
    // alone. `GetRandomIdExcluding` returns a string of its own for that reason.
    std::vector<std::string_view> ids;
    ids.reserve(characters.size());
    for (const CharacterSpriteSet& set : characters) {
        const std::string_view id = set.characterId;
        // An id that has two rows is listed once, so it is no likelier to be picked than the
        // others. Rows without an id are passed over.
        const bool isNew = !id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end();
        // The set is asked with the row's own string, as a `std::set` of strings with the default
        // order cannot be searched by a view.
        if (isNew && !exclude.contains(set.characterId)) ids.push_back(id);
    }
    return ids;
}

Vec2 CharacterSpriteCatalogSO::GetTintSpritePosition(std::string_view characterId, bool standing) const {
    const CharacterSpriteSet* set = TryGet(characterId);
    return set ? set->TintSpritePosition(standing) : Vec2{0};
}

const Sprite* CharacterSpriteCatalogSO::GetBlinkSprite(std::string_view characterId, CharacterVariant variant,
                                                       CharacterEmotion emotion) const {
    const CharacterSpriteSet* set = TryGet(characterId);
    // Null has several causes here: an unknown id, a character that skips blinking, or no sprite
    // for that pose and mood.
    return set ? set->BlinkUnlessSkipped(variant, emotion) : nullptr;
}

CharacterLook CharacterLook::Of(const CharacterSpriteCatalogSO* catalog, std::string_view characterId,
                                CharacterVariant variant, CharacterEmotion emotion) {
    // One search serves all four parts of the look.
    const CharacterSpriteSet* set = catalog ? catalog->TryGet(characterId) : nullptr;
    if (!set) return {};
    // Every pose but sitting takes the standing tint position.
    return {set->Get(variant, emotion), set->GetHighlight(variant), set->BlinkUnlessSkipped(variant, emotion),
            set->TintSpritePosition(variant != CharacterVariant::Sitting)};
}

}  // namespace Zarnel2::UI
