// How busy the vending bench is, by level range.
#pragma once

#include <vector>

#include "Engine/Services/Config.h"

namespace Zarnel2::Runtime {

struct VendingEscalationConfigSO {
    struct Entry {
        int fromLevel = 0, toLevel = 0;
        int maxVendingSlots = 0;
        float chanceSecondVending = 0;
        /// The chance that a queue customer's coin turns into a receipt.
        int slotBConversionPercent = 0;

        void Describe(ConfigFields& field);
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr int VendingUnlockLevel = 7;
    static const std::vector<Entry>& DefaultEntries();

    std::vector<Entry> _entries = DefaultEntries();

    /// Null when no row covers the level.
    const Entry* TryGet(int level) const;
    bool IsVendingAllowed(int level) const { return level >= VendingUnlockLevel && GetMaxVendingSlots(level) > 0; }
    int GetMaxVendingSlots(int level) const { return RowOrZeros(level).maxVendingSlots; }
    float GetChanceSecondVending(int level) const { return RowOrZeros(level).chanceSecondVending; }
    int GetSlotBConversionPercent(int level) const { return RowOrZeros(level).slotBConversionPercent; }

    void Describe(ConfigFields& field) { field("_entries", _entries); }

private:
    Entry RowOrZeros(int level) const;
};

}  // namespace Zarnel2::Runtime
