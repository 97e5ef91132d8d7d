/*
 * Supplies the bubble chances for a level from a table of level ranges, and loads such a table
 * from its own file. A new table starts as a copy of the built-in rows. A lookup searches the
 * table's own rows and turns to the built-in ones only when it has none, so the two sets are never
 * mixed.
 */
#include "Runtime/Config/BubbleProbabilityTableSO.h"

#include "Runtime/Config/LevelRows.h"

namespace Zarnel2::Runtime {

// The ranges run from 1 to 110 without gap or overlap. In each row the three topping chances add
// up to 1, and so do the six season chances: for level 12, 0.4 + 0.45 + 0.15. Keep both sums when
// changing a row. The rows are built on the first call and live until the program ends.
const std::vector<BubbleProbabilityTableSO::Entry>& BubbleProbabilityTableSO::DefaultEntries() {
    // clang-format off
    static const std::vector<Entry> rows{
        // The columns are the fields of Entry, in their order.
        {  1,   3,     0,     1,     0,     0,     1,     0,     0,     0,     0,     0},
        {  4,   4,     0,     1,     0,     0,  0.7f,  0.3f,     0,     0,     0,     0},
        {  5,   5,     0,     1,     0,     0,  0.6f,  0.4f,     0,     0,     0,     0},
        {  6,   6,     0,     1,     0,     0,  0.5f,  0.5f,     0,     0,     0,     0},
        {  7,   7,     0,     1,     0,     0,  0.5f,  0.5f,     0,     0,     0,     0},
        {  8,   9,  0.3f,     1,     0,     0,  0.5f,  0.5f,     0,     0,     0,     0},
        { 10,  10,  0.5f,  0.5f,  0.5f,     0,  0.5f,  0.5f,     0,     0,     0,     0},
        { 11,  12,  0.5f,  0.5f,  0.5f,     0,  0.4f, 0.45f,     0, 0.15f,     0,     0},
        { 13,  15,  0.5f,  0.5f,  0.5f,     0,  0.4f,  0.3f,     0,  0.3f,     0,     0},
        { 16,  18,  0.6f,  0.5f,  0.5f,     0, 0.33f, 0.33f,     0, 0.34f,     0,     0},
        { 19,  20,  0.6f,  0.2f,  0.5f,  0.3f, 0.33f, 0.33f,     0, 0.34f,     0,     0},
        { 21,  21, 0.65f,  0.2f,  0.5f,  0.3f, 0.33f,     0, 0.33f, 0.34f,     0,     0},
        { 22,  22, 0.65f,  0.2f,  0.5f,  0.3f, 0.33f,     0, 0.33f, 0.34f,     0,     0},
        { 23,  23, 0.65f,  0.2f,  0.5f,  0.3f, 0.33f,     0, 0.33f, 0.34f,     0,     0},
        { 24,  24, 0.65f,  0.2f,  0.5f,  0.3f, 0.33f,     0, 0.33f, 0.34f,     0,     0},
        { 25,  26, 0.65f,  0.2f,  0.5f,  0.3f, 0.33f,     0, 0.33f, 0.34f,     0,     0},
        { 27,  28, 0.65f,  0.2f,  0.5f,  0.3f, 0.33f,     0, 0.33f, 0.34f,     0,     0},
        { 29,  30, 0.65f,  0.2f,  0.5f,  0.3f,  0.2f,  0.1f,  0.4f,  0.1f,  0.1f,  0.1f},
        { 31,  35, 0.75f,  0.1f,  0.6f,  0.3f,  0.1f,  0.1f,  0.2f, 0.45f,  0.1f, 0.05f},
        { 36,  40,  0.8f, 0.05f, 0.55f,  0.4f, 0.05f,  0.1f, 0.25f, 0.35f, 0.15f,  0.1f},
        { 41,  50, 0.85f, 0.05f,  0.5f, 0.45f, 0.05f,  0.1f,  0.3f, 0.25f, 0.15f, 0.15f},
        { 51,  60,  0.9f, 0.05f, 0.45f,  0.5f, 0.05f,  0.1f, 0.35f, 0.15f, 0.15f,  0.2f},
        { 61,  70,  0.9f, 0.05f,  0.4f, 0.55f, 0.05f,  0.1f,  0.4f,  0.1f, 0.15f,  0.2f},
        { 71,  80,  0.9f, 0.05f, 0.35f,  0.6f, 0.05f,  0.1f, 0.45f, 0.05f, 0.15f,  0.2f},
        { 81,  90,  0.9f, 0.05f, 0.35f,  0.6f, 0.05f,  0.1f,  0.5f, 0.05f,  0.1f,  0.2f},
        { 91, 100,  0.9f, 0.05f,  0.3f, 0.65f, 0.05f,  0.1f, 0.55f, 0.05f,  0.1f, 0.15f},
        {101, 110,  0.9f, 0.05f,  0.3f, 0.65f, 0.05f,  0.1f,  0.6f, 0.05f,  0.1f,  0.1f},
    };
    // clang-format on
    return rows;
}

const BubbleProbabilityTableSO::Entry* BubbleProbabilityTableSO::TryGet(int level) const {
    // The first match wins, so an overlapping later row is hidden. With the built-in rows, level 0
    // or 111 gives null. The pointer leads into the table itself and must not outlive it or a
    // change to its rows.
    return FindLevelRow(_entries, DefaultEntries(), level);
}

// A field added to Entry joins the comparison by itself, but reaches ConfigFields only through a
// line here.
void BubbleProbabilityTableSO::Entry::Describe(ConfigFields& field) {
    field("fromLevel", fromLevel);
    field("toLevel", toLevel);
    field("wrapperChance", wrapperChance);
    field("toppingNone", toppingNone);
    field("topping1", topping1);
    field("topping2", topping2);
    field("seasonIconOnly", seasonIconOnly);
    field("seasonFlavorOnly", seasonFlavorOnly);
    field("seasonEmotionOnly", seasonEmotionOnly);
    field("seasonIconFlavor", seasonIconFlavor);
    field("seasonIconEmotion", seasonIconEmotion);
    field("seasonFlavorEmotion", seasonFlavorEmotion);
}

void ReadConfig(const ConfigValue& value, std::shared_ptr<const BubbleProbabilityTableSO>& into) {
    // Clearing first means that a null value drops a table assigned earlier.
    into = nullptr;
    if (value.IsNull()) return;
    std::string path;
    // The type of `path` selects the overload for strings, so this is no recursion.
    ReadConfig(value, path);
    into = std::make_shared<BubbleProbabilityTableSO>(LoadConfig<BubbleProbabilityTableSO>(path));
}

}  // namespace Zarnel2::Runtime
