// The order generator's tuning: the level at which each kind of order appears, and how often.
#pragma once

#include <memory>

#include "Runtime/Config/BubbleProbabilityTableSO.h"

namespace Zarnel2::Runtime {

struct OrderGenerationConfigSO {
    int iconOnlyMaxLevel = 3;
    int iconIconMaxLevel = 6;
    int wrapperUnlockLevel = 8;
    int vendingUnlockLevel = 7;
    int toppingUnlockLevel = 10;
    int emotionUnlockLevel = 21;
    int dualEmotionUnlockLevel = 21;
    int emotionDrivenLevel = 29;
    int flavorTextReduceFromLevel = 22;
    int doubleToppingUnlockLevel = 26;
    int textPlusTextUnlockLevel = 81;

    float wrapperChance = 0.4f;
    float toppingChance = 0.35f;
    float doubleToppingChance = 0.3f;
    float sealGoChance = 0.3f;
    float eatInChance = 0.6f;
    float emotionChance = 0.5f;
    float flavorTextChance = 0.3f;
    float emotionDrivenMinChance = 0.7f;

    int maxSameNoodlePairRepeat = 2;
    /// Its rows replace the wrapper, topping and display chances above.
    std::shared_ptr<const BubbleProbabilityTableSO> bubbleProbabilityTable;

    const BubbleProbabilityTableSO::Entry* RowFor(int level) const {
        return bubbleProbabilityTable ? bubbleProbabilityTable->TryGet(level) : nullptr;
    }

    void Describe(ConfigFields& field);
    friend bool operator==(const OrderGenerationConfigSO&, const OrderGenerationConfigSO&) = default;
};

}  // namespace Zarnel2::Runtime
