/*
 * Hands the order generator's tuning to ConfigFields, each value under its member's name. The
 * levels come first, then the chances, and last the repeat limit and the optional table of chances
 * by level.
 */
#include "Runtime/Config/OrderGenerationConfigSO.h"

namespace Zarnel2::Runtime {

void OrderGenerationConfigSO::Describe(ConfigFields& field) {
    field("iconOnlyMaxLevel", iconOnlyMaxLevel);
    field("iconIconMaxLevel", iconIconMaxLevel);
    field("wrapperUnlockLevel", wrapperUnlockLevel);
    field("vendingUnlockLevel", vendingUnlockLevel);
    field("toppingUnlockLevel", toppingUnlockLevel);
    field("emotionUnlockLevel", emotionUnlockLevel);
    field("dualEmotionUnlockLevel", dualEmotionUnlockLevel);
    field("emotionDrivenLevel", emotionDrivenLevel);
    field("flavorTextReduceFromLevel", flavorTextReduceFromLevel);
    field("doubleToppingUnlockLevel", doubleToppingUnlockLevel);
    field("textPlusTextUnlockLevel", textPlusTextUnlockLevel);
    field("wrapperChance", wrapperChance);
    field("toppingChance", toppingChance);
    field("doubleToppingChance", doubleToppingChance);
    field("sealGoChance", sealGoChance);
    field("eatInChance", eatInChance);
    field("emotionChance", emotionChance);
    field("flavorTextChance", flavorTextChance);
    field("emotionDrivenMinChance", emotionDrivenMinChance);
    field("maxSameNoodlePairRepeat", maxSameNoodlePairRepeat);
    // Unlike the plain numbers above, this value is the path of another file, or null for no
    // table. Comparing two configs compares this pointer, not the rows behind it.
    field("bubbleProbabilityTable", bubbleProbabilityTable);
}

}  // namespace Zarnel2::Runtime
