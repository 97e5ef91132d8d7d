// The cast: every character's portraits by pose and mood.
#pragma once

#include <set>

#include "Domain/Domain.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::UI {

using CharacterIds = std::set<std::string>;

struct CharacterSpriteSet {
    std::string characterId;
    const Sprite *coinHappy{}, *coinSad{}, *coinDisappointment{};
    const Sprite *receiptHappy{}, *receiptSad{}, *receiptDisappointment{};
    /// The idle pose has no other mood.
    const Sprite* idleHappy{};
    const Sprite *sittingHappy{}, *sittingSad{}, *sittingDisappointment{};
    const Sprite *coinHighlight{}, *receiptHighlight{}, *idleHighlight{}, *sittingHighlight{};
    Vec2 tintSpritePositionStanding{0}, tintSpritePositionSitting{0};
    bool skipBlink = false;
    const Sprite *blinkCoinHappy{}, *blinkCoinSad{}, *blinkCoinDisappointment{};
    const Sprite *blinkReceiptHappy{}, *blinkReceiptSad{}, *blinkReceiptDisappointment{};
    const Sprite* blinkIdleHappy{};
    const Sprite *blinkSittingHappy{}, *blinkSittingSad{}, *blinkSittingDisappointment{};

    const Sprite* Get(Domain::CharacterVariant variant, Domain::CharacterEmotion emotion) const;
    const Sprite* GetHighlight(Domain::CharacterVariant variant) const;
    const Sprite* GetBlink(Domain::CharacterVariant variant, Domain::CharacterEmotion emotion) const;
    /// None for a character that never blinks.
    const Sprite* BlinkUnlessSkipped(Domain::CharacterVariant variant, Domain::CharacterEmotion emotion) const {
        return skipBlink ? nullptr : GetBlink(variant, emotion);
    }
    Vec2 TintSpritePosition(bool standing) const {
        return standing ? tintSpritePositionStanding : tintSpritePositionSitting;
    }

    void Describe(ConfigFields& field);
};

struct CharacterSpriteCatalogSO {
    std::vector<CharacterSpriteSet> characters;

    /// The first entry of that id, or null.
    const CharacterSpriteSet* TryGet(std::string_view characterId) const;

    /// Empty when there is nobody to pick.
    std::string GetRandomId() const { return GetRandomIdExcluding({}); }
    /// When everyone is excluded, anyone may come again.
    std::string GetRandomIdExcluding(const CharacterIds& exclude) const;
    std::vector<std::string_view> CollectUniqueCharacterIds(const CharacterIds& exclude) const;

    Vec2 GetTintSpritePosition(std::string_view characterId, bool standing) const;
    const Sprite* GetBlinkSprite(std::string_view characterId, Domain::CharacterVariant variant,
                                 Domain::CharacterEmotion emotion) const;

    void Describe(ConfigFields& field) { field("characters", characters); }
    void Check(const ConfigValue& value) const {
        if (characters.empty()) value.Fail("characters", "expected at least one");
    }
};

/// All that a view needs to show one character in one pose and mood.
struct CharacterLook {
    const Sprite* portrait = nullptr;
    const Sprite* highlight = nullptr;
    const Sprite* blink = nullptr;
    Vec2 tintPosition{0};

    /// Empty without a catalogue, or for a character that it does not list.
    static CharacterLook Of(const CharacterSpriteCatalogSO* catalog, std::string_view characterId,
                            Domain::CharacterVariant variant, Domain::CharacterEmotion emotion);

    friend bool operator==(const CharacterLook&, const CharacterLook&) = default;
};

}  // namespace Zarnel2::UI
