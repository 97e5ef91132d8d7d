// Decides how a level shows a seasoning: as its icon, by its flavour ("spicy"), or by an emotion ("exciting").
#pragma once

#include "Domain/OrderBubbleData.h"
#include "Runtime/Config/OrderGenerationConfigSO.h"

namespace Zarnel2::Runtime {

class BubbleWording {
public:
    struct Look {
        Domain::HalfVisualMode mode = Domain::HalfVisualMode::IconPlusIcon;
        std::string textLabel;
    };

    static std::string RollFlavorName(std::string_view seasoningId);
    /// The flavour, for a seasoning that has no emotion.
    static std::string RollEmotionKeyword(std::string_view seasoningId);
    /// The emotions are taught two at a time, and then revised four at a time.
    static bool IsEmotionAllowedForLevel(std::string_view seasoningId, int level);

    BubbleWording(const OrderGenerationConfigSO& config, int level) : _config(config), _level(level) {}

    Domain::OrderBubbleData BuildBubbleData(const Domain::Order& order) const;
    Look ResolveVisualMode(std::string_view seasoningId) const;
    std::string RollTextLabel(std::string_view seasoningId) const;
    std::string ResolveEmotionOrFlavor(std::string_view seasoningId) const;
    float GetEffectiveEmotionChance() const;

private:
    enum class Cue { Icon, Flavor, Emotion };

    static Cue RollCue(const BubbleProbabilityTableSO::Entry& row);
    Cue RollCueWithoutRow() const;
    Look LookOf(Cue cue, std::string_view seasoningId) const;

    const OrderGenerationConfigSO& _config;
    int _level;
};

}  // namespace Zarnel2::Runtime
