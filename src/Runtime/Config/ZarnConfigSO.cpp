/*
 * Works out what a level asks of the player: the hearts to earn and how far patience is scaled.
 * Both tables are walked from start to end and the last row reached wins, so their rows must stand
 * in ascending order of level. ScalePatience builds on the multiplier and turns the result into
 * whole points.
 */
#include "Runtime/Config/ZarnConfigSO.h"

#include <cmath>

namespace Zarnel2::Runtime {

int ZarnConfigSO::GetHeartsRequired(int level) const {
    int hearts = 5;  // below the first row
    for (const LevelHeartsEntry& row : heartsTable) {
        // No early exit: level 25 passes the rows for 1, 8, 10 and 20, and ends with 8 hearts.
        if (level >= row.fromLevel) hearts = row.heartsRequired;
    }
    return hearts;
}

float ZarnConfigSO::GetPatienceMultiplier(int level) const {
    // The two lists are edited separately, so an entry without a partner in the other is ignored.
    // With no pairs the multiplier stays 1.
    const std::size_t bands = std::min(patienceMultiplierFromLevel.size(), patienceMultiplierByLevelBand.size());
    float multiplier = 1;
    for (std::size_t i = 0; i < bands; ++i) {
        // Level 60 has reached 1, 31 and 51, but not 81, so it gets 0.9.
        if (level >= patienceMultiplierFromLevel[i]) multiplier = patienceMultiplierByLevelBand[i];
    }
    return multiplier;
}

int ZarnConfigSO::ScalePatience(int baseMaximum, int level, Rounding rounding) const {
    // The product must be rounded to a float first: in a double, 100 x 0.95f falls just short of 95.
    const float scaled = static_cast<float>(baseMaximum) * GetPatienceMultiplier(level);
    // A base of 30 at 0.85 gives 25.5, which becomes 26 to the nearest and 25 when truncated.
    const float whole = rounding == Rounding::ToNearest ? std::nearbyint(scaled) : std::trunc(scaled);
    // An infinite product gives 1, and so does any other that no int can hold, NaN among them.
    if (!(std::abs(whole) < 2147483648.0f)) return 1;
    // The cast relies on the range check above. The floor catches small products: 1 x 0.8
    // truncates to 0 and becomes 1.
    return std::max(1, static_cast<int>(whole));
}

void ZarnConfigSO::LevelHeartsEntry::Describe(ConfigFields& field) {
    field("fromLevel", fromLevel);
    field("heartsRequired", heartsRequired);
}

void ZarnConfigSO::Describe(ConfigFields& field) {
    field("noodles", noodles);
    field("seasonings", seasonings);
    field("toppings", toppings);
    field("wrappers", wrappers);
    field("queueSizeFromLevel51", queueSizeFromLevel51);
    field("queueSizeFromLevel11", queueSizeFromLevel11);
    field("maxToppings", maxToppings);
    field("usePatience", usePatience);
    field("ppMax", ppMax);
    field("vendingPPMax", vendingPPMax);
    field("ppIdleThresholdSeconds", ppIdleThresholdSeconds);
    field("ppIdlePenaltyAmount", ppIdlePenaltyAmount);
    field("ppReceiptDecayAmount", ppReceiptDecayAmount);
    field("ppReceiptDecayInterval", ppReceiptDecayInterval);
    field("ppMistakePenalty", ppMistakePenalty);
    field("maxLevels", maxLevels);
    field("heartsTable", heartsTable);
    field("patienceMultiplierByLevelBand", patienceMultiplierByLevelBand);
    field("patienceMultiplierFromLevel", patienceMultiplierFromLevel);
    field("wrongFeedbackDelay", wrongFeedbackDelay);
    field("autoNextOrderOnCommit", autoNextOrderOnCommit);
    field("nextOrderDelaySeconds", nextOrderDelaySeconds);
}

}  // namespace Zarnel2::Runtime
