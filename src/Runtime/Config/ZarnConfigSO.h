// The game's main tuning: the ingredient pools, patience, and the number and length of the levels.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Domain/IngredientIds.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::Runtime {

struct ZarnConfigSO {
    struct LevelHeartsEntry {
        int fromLevel = 0;
        int heartsRequired = 0;

        void Describe(ConfigFields& field);
        friend bool operator==(const LevelHeartsEntry&, const LevelHeartsEntry&) = default;
    };

    static constexpr int LastLevelWithoutConfig = 100;

    /// How a patience maximum is made whole: the queue truncates, and the bench rounds to the nearest, halves to even.
    enum class Rounding { TowardZero, ToNearest };

    std::vector<std::string> noodles{Domain::Ids::Ramen, Domain::Ids::Udon, Domain::Ids::Instant,
                                     Domain::Ids::RiceVermicelli};
    std::vector<std::string> seasonings{Domain::Ids::Spicy,     Domain::Ids::Curry,   Domain::Ids::Mala,
                                        Domain::Ids::Garlic,    Domain::Ids::Seafood, Domain::Ids::Veggie,
                                        Domain::Ids::ClearSoup, Domain::Ids::Soy};
    std::vector<std::string> toppings{Domain::Ids::TofuSkin, Domain::Ids::Seaweed, Domain::Ids::FishCake,
                                      Domain::Ids::SweetCorn};
    std::vector<std::string> wrappers{Domain::Ids::RedClassic, Domain::Ids::GreenCozy, Domain::Ids::BlueClear,
                                      Domain::Ids::YellowWarm, Domain::Ids::PinkCute,  Domain::Ids::BrownRustic};

    // These two hold only when no vending escalation is assigned.
    int queueSizeFromLevel51 = 4;
    int queueSizeFromLevel11 = 5;
    int maxToppings = 2;

    // "pp" is patience points, and times are in seconds.
    bool usePatience = true;
    int ppMax = 100;
    int vendingPPMax = 60;
    float ppIdleThresholdSeconds = 8;
    int ppIdlePenaltyAmount = 10;
    int ppReceiptDecayAmount = 3;
    float ppReceiptDecayInterval = 6;
    int ppMistakePenalty = 10;

    int maxLevels = 110;
    std::vector<LevelHeartsEntry> heartsTable{{1, 5}, {8, 6}, {10, 7}, {20, 8}, {30, 9}, {51, 10}, {81, 12}, {101, 15}};
    // Paired by index.
    std::vector<float> patienceMultiplierByLevelBand{1, 0.95f, 0.9f, 0.85f, 0.8f};
    std::vector<int> patienceMultiplierFromLevel{1, 31, 51, 81, 101};

    float wrongFeedbackDelay = 1.5f;
    bool autoNextOrderOnCommit = true;
    float nextOrderDelaySeconds = 0.25f;

    int LastLevel() const { return std::max(1, maxLevels); }
    // In both tables the last row that the level has reached wins.
    int GetHeartsRequired(int level) const;
    float GetPatienceMultiplier(int level) const;
    /// A base maximum times the level's multiplier, made whole, and at least 1, whatever the multiplier.
    int ScalePatience(int baseMaximum, int level, Rounding rounding = Rounding::TowardZero) const;

    void Describe(ConfigFields& field);
    friend bool operator==(const ZarnConfigSO&, const ZarnConfigSO&) = default;
};

}  // namespace Zarnel2::Runtime
