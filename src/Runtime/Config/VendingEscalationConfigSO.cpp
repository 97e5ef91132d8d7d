/*
 * Answers how busy the vending bench is on a level, from a table of level ranges. The public
 * getters go through RowOrZeros, which relies on TryGet.
 */
#include "Runtime/Config/VendingEscalationConfigSO.h"

#include "Runtime/Config/LevelRows.h"

namespace Zarnel2::Runtime {

const std::vector<VendingEscalationConfigSO::Entry>& VendingEscalationConfigSO::DefaultEntries() {
    // clang-format off
    static const std::vector<Entry> rows{
        {  1,   6, 0,    0,   0},
        {  7,  14, 1,    0,   0},
        { 15,  20, 1, 0.2f,   0},
        { 21,  24, 1, 0.3f,  30},
        { 25,  29, 1, 0.6f,  30},
        { 30,  59, 1, 0.7f,  40},
        { 60,  79, 2,    0,  50},
        { 80,  99, 2,    0,  60},
        {100, 110, 2,    0, 100},
    };
    // clang-format on
    return rows;
}

// The check matters for configured rows that start at 0 or below: they still give nothing for such
// levels.
const VendingEscalationConfigSO::Entry* VendingEscalationConfigSO::TryGet(int level) const {
    return level > 0 ? FindLevelRow(_entries, DefaultEntries(), level) : nullptr;
}

// An uncovered level gives zeros, which closes the bench: at level 111 the built-in rows yield 0
// slots, so IsVendingAllowed is false.
VendingEscalationConfigSO::Entry VendingEscalationConfigSO::RowOrZeros(int level) const {
    const Entry* row = TryGet(level);
    return row ? *row : Entry{};
}

void VendingEscalationConfigSO::Entry::Describe(ConfigFields& field) {
    field("fromLevel", fromLevel);
    field("toLevel", toLevel);
    field("maxVendingSlots", maxVendingSlots);
    field("chanceSecondVending", chanceSecondVending);
    field("slotBConversionPercent", slotBConversionPercent);
}

}  // namespace Zarnel2::Runtime
