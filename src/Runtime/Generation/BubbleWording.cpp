/*
 * Turns an order into a bubble by choosing a look for each half separately, so that the two may
 * differ. The level and the config settle the mode: a probability row for the level comes first,
 * and the unlock levels apply only without one. A cue is then rolled, and its text is an emotion
 * where the level allows that seasoning's, or else its flavour. The results are keys built from
 * ids, not finished wording.
 */
#include "Runtime/Generation/BubbleWording.h"

#include "Domain/IngredientIds.h"
#include "Engine/Core/Random.h"

namespace Zarnel2::Runtime {
namespace {

namespace Ids = Domain::Ids;
using Domain::HalfVisualMode;
using Domain::Order;
using Domain::OrderBubbleData;
using Domain::Side;

// Spicy, taught on 21 and revised on 25, is allowed on 21, 25 and 26, and then again from
// AllEmotionsFromLevel on.
struct Emotion {
    std::string_view seasoningId;
    std::string_view key;
    int taughtOn;
    /// And on the level after it.
    int revisedOn;
};

constexpr Emotion SeasoningToEmotionKey[] = {
    {Ids::Spicy, "emotion_exciting", 21, 25},    {Ids::Curry, "emotion_comforting", 21, 25},
    {Ids::Mala, "emotion_bold", 22, 25},         {Ids::Garlic, "emotion_satisfying", 22, 25},
    {Ids::Seafood, "emotion_fresh", 23, 27},     {Ids::Veggie, "emotion_pure", 23, 27},
    {Ids::ClearSoup, "emotion_calming", 24, 27}, {Ids::Soy, "emotion_traditional", 24, 27},
};
constexpr int AllEmotionsFromLevel = 29;
constexpr float TextLayoutEmotionChance = 0.6f;

const Emotion* FindEmotion(std::string_view seasoningId) {
    for (const Emotion& emotion : SeasoningToEmotionKey) {
        if (emotion.seasoningId == seasoningId) return &emotion;
    }
    return nullptr;
}

}  // namespace

// Draws nothing at random: the same id gives the same key, and an empty id gives an empty one.
std::string BubbleWording::RollFlavorName(std::string_view seasoningId) {
    return seasoningId.empty() ? "" : std::string(seasoningId) + "_name";
}

std::string BubbleWording::RollEmotionKeyword(std::string_view seasoningId) {
    const Emotion* emotion = FindEmotion(seasoningId);
    return emotion ? std::string(emotion->key) : RollFlavorName(seasoningId);
}

bool BubbleWording::IsEmotionAllowedForLevel(std::string_view seasoningId, int level) {
    // Lets through ids without an emotion as well; RollEmotionKeyword falls back to the flavour
    // for them.
    if (level >= AllEmotionsFromLevel) return !seasoningId.empty();
    const Emotion* emotion = FindEmotion(seasoningId);
    return emotion && (level == emotion->taughtOn || level == emotion->revisedOn || level == emotion->revisedOn + 1);
}

OrderBubbleData BubbleWording::BuildBubbleData(const Order& order) const {
    OrderBubbleData bubble = OrderBubbleData::IconsOf(order);
    bubble.noodleIconOnly = _level >= _config.textPlusTextUnlockLevel;
    for (const Side side : {Side::Left, Side::Right}) {
        const Look look = ResolveVisualMode(side == Side::Left ? order.SeasoningA : order.SeasoningB);
        if (look.mode != HalfVisualMode::IconPlusIcon) bubble.Word(side, look.textLabel, look.mode);
        // One half in TextPlusText is enough to take the icon-only noodle back. It therefore
        // survives only where a row chose the looks, as LookOf never returns that mode.
        if (look.mode == HalfVisualMode::TextPlusText) bubble.noodleIconOnly = false;
    }
    return bubble;
}

// The order of the checks matters: a row overrides even the levels that would otherwise show icons
// alone.
BubbleWording::Look BubbleWording::ResolveVisualMode(std::string_view seasoningId) const {
    if (const auto* row = _config.RowFor(_level)) return LookOf(RollCue(*row), seasoningId);
    if (_level <= _config.iconIconMaxLevel) return {};
    if (_level >= _config.textPlusTextUnlockLevel) return {HalfVisualMode::TextPlusText, RollTextLabel(seasoningId)};
    return LookOf(RollCueWithoutRow(), seasoningId);
}

std::string BubbleWording::RollTextLabel(std::string_view seasoningId) const {
    // Below emotionDrivenLevel no number is drawn; the emotion is tried every time, and the level
    // decides whether it gives way to the flavour.
    const bool byEmotion = _level < _config.emotionDrivenLevel || Random::Value() < TextLayoutEmotionChance;
    return byEmotion ? ResolveEmotionOrFlavor(seasoningId) : RollFlavorName(seasoningId);
}

std::string BubbleWording::ResolveEmotionOrFlavor(std::string_view seasoningId) const {
    return IsEmotionAllowedForLevel(seasoningId, _level) ? RollEmotionKeyword(seasoningId)
                                                         : RollFlavorName(seasoningId);
}

float BubbleWording::GetEffectiveEmotionChance() const {
    if (_level >= _config.emotionDrivenLevel) return std::max(_config.emotionChance, _config.emotionDrivenMinChance);
    return _level < _config.dualEmotionUnlockLevel ? _config.emotionChance * 0.5f : _config.emotionChance;
}

BubbleWording::Cue BubbleWording::RollCue(const BubbleProbabilityTableSO::Entry& row) {
    // Flavour with and without the icon end in the same cue, because LookOf puts its text beside
    // the icon in either case.
    const std::pair<float, Cue> bands[] = {{row.seasonIconOnly, Cue::Icon},
                                           {row.seasonFlavorOnly, Cue::Flavor},
                                           {row.seasonEmotionOnly, Cue::Emotion},
                                           {row.seasonIconFlavor, Cue::Flavor}};
    float roll = Random::Value();
    // Subtracting each width passed spares a running sum. With widths 0.2, 0.3, 0.4 and 0.1, a
    // roll of 0.6 drops to 0.4, then to 0.1, and lands in the emotion band.
    for (const auto& [width, cue] : bands) {
        if (roll < width) return cue;
        roll -= width;
    }
    // Reached when the widths add up to less than the roll, so emotion takes whatever share the
    // row leaves open.
    return Cue::Emotion;
}

BubbleWording::Cue BubbleWording::RollCueWithoutRow() const {
    if (_level < _config.emotionUnlockLevel) return Cue::Icon;
    const float emotion = GetEffectiveEmotionChance();
    // A width of 1 takes all that emotion leaves, so no icon comes up before
    // flavorTextReduceFromLevel. Later, with 0.3 for emotion and 0.5 for flavour, a roll of 0.8 or
    // more gives the icon.
    const float flavor = _level < _config.flavorTextReduceFromLevel ? 1 : _config.flavorTextChance;
    const float roll = Random::Value();
    if (roll < emotion) return Cue::Emotion;
    return roll < emotion + flavor ? Cue::Flavor : Cue::Icon;
}

BubbleWording::Look BubbleWording::LookOf(Cue cue, std::string_view seasoningId) const {
    if (cue == Cue::Icon) return {};
    return {HalfVisualMode::IconPlusText,
            cue == Cue::Emotion ? ResolveEmotionOrFlavor(seasoningId) : RollFlavorName(seasoningId)};
}

}  // namespace Zarnel2::Runtime
