// Chances by level range: of a wrapper, of each number of toppings, and of each way to show a seasoning.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Services/Config.h"

namespace Zarnel2::Runtime {

struct BubbleProbabilityTableSO {
    struct Entry {
        int fromLevel = 0, toLevel = 0;
        float wrapperChance = 0;
        // `topping2` is for the designer's eye: two toppings get whatever the other two leave.
        float toppingNone = 0, topping1 = 0, topping2 = 0;
        // So are the last two of these: what the first four leave is worded by emotion.
        float seasonIconOnly = 0, seasonFlavorOnly = 0, seasonEmotionOnly = 0;
        float seasonIconFlavor = 0, seasonIconEmotion = 0, seasonFlavorEmotion = 0;

        void Describe(ConfigFields& field);
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static const std::vector<Entry>& DefaultEntries();

    std::vector<Entry> _entries = DefaultEntries();

    /// Null when no row covers the level.
    const Entry* TryGet(int level) const;

    void Describe(ConfigFields& field) { field("_entries", _entries); }
};

/// From the path of the table's own file; null assigns none.
void ReadConfig(const ConfigValue& value, std::shared_ptr<const BubbleProbabilityTableSO>& into);

}  // namespace Zarnel2::Runtime
