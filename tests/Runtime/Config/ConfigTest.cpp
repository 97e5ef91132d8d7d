/*
 * Guards the numbers the designers tune. The loaded config files are compared with the defaults in
 * the code, so changing one side alone fails here. Further tests read values at the edges of the
 * level bands and feed in odd multipliers, unsorted rows and empty tables, which must still give
 * usable answers.
 */
#include <limits>

#include <gmock/gmock.h>

#include "Game/Rules.h"
#include "Runtime/Analytics/AnalyticsBootstrap.h"
#include "Runtime/Save/GameSaveService.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using namespace Runtime;

// Builds the rules with a bare node in place of the screen, enough to load the configs.
void RulesAlone(Node& root) {
    Game::BuildRules(root, root.AddChild("GameScreen"));
}

TEST(Tuning, TheShippedFilesHoldTheDefaults) {
    HeadlessHost host;
    host.Start(RulesAlone);
    const OrderFlowController& flow = *Scene::Find<OrderFlowController>();
    EXPECT_EQ(*flow.config, ZarnConfigSO{});
    EXPECT_EQ(flow.vendingEscalation->_entries, VendingEscalationConfigSO::DefaultEntries());
    const auto table = flow.orderGenConfig->bubbleProbabilityTable;
    ASSERT_TRUE(table);
    EXPECT_EQ(table->_entries, BubbleProbabilityTableSO::DefaultEntries());
    // The expected config borrows the loaded table, whose rows were compared just above, so this
    // check turns on the remaining fields.
    EXPECT_EQ(*flow.orderGenConfig, OrderGenerationConfigSO{.bubbleProbabilityTable = table});
}

TEST(Tuning, AReloadBringsANewSaveServiceButNoSecondAnalyticsStart) {
    HeadlessHost host;
    host.Start(RulesAlone);
    Scene::Reload();
    host.Step();
    EXPECT_EQ(Scene::FindAll<AnalyticsBootstrap>().size(), 1u);
    EXPECT_TRUE(GameSaveService::Instance());
}

TEST(Tuning, HeartsAndPatienceFollowTheLevelBandsWithoutLosingAPointToRounding) {
    const ZarnConfigSO config;
    // Levels sit on both sides of a band's edge, such as 7 and 8 or 100 and 101, and level 0 is
    // answered like the first band. At level 31 the bases 100 and 60 become 95 and 57; a product a
    // hair below 57, simply cut off, would give 56.
    const struct {
        int level, hearts, queuePatience, benchPatience;
    } bands[] = {{0, 5, 100, 60}, {7, 5, 100, 60},  {8, 6, 100, 60},   {30, 9, 100, 60},
                 {31, 9, 95, 57}, {51, 10, 90, 54}, {100, 12, 85, 51}, {101, 15, 80, 48}};
    for (const auto& band : bands) {
        EXPECT_EQ(config.GetHeartsRequired(band.level), band.hearts) << band.level;
        EXPECT_EQ(config.ScalePatience(config.ppMax, band.level), band.queuePatience);
        EXPECT_EQ(config.ScalePatience(config.vendingPPMax, band.level), band.benchPatience);
    }
}

// A multiplier is the designers' to set, and a plain cast of what they might set is undefined.
TEST(Tuning, EveryMultiplierGivesAWholePatienceOfAtLeastOnePoint) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Rounding sends halves to the even neighbour: 55.5 becomes 56 but 58.5 becomes 58. Results
    // that are too small, negative, too large or not a number all become 1; zero times infinity is
    // such a non-number.
    const struct {
        int base;
        float multiplier;
        int truncated, rounded;
    } cases[] = {{111, 0.5f, 55, 56},    {117, 0.5f, 58, 58},
                 {100, 0.001f, 1, 1},    {100, -0.5f, 1, 1},
                 {100, 1e30f, 1, 1},     {100, Infinity, 1, 1},
                 {100, -Infinity, 1, 1}, {100, std::numeric_limits<float>::quiet_NaN(), 1, 1},
                 {0, Infinity, 1, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.multiplier);
        // The table has a single entry, so level 1 is sure to use the multiplier under test.
        const ZarnConfigSO config{.patienceMultiplierByLevelBand = {each.multiplier}};
        EXPECT_EQ(config.ScalePatience(each.base, 1), each.truncated);
        EXPECT_EQ(config.ScalePatience(each.base, 1, ZarnConfigSO::Rounding::ToNearest), each.rounded);
    }
}

TEST(Tuning, UntidyTablesStillAnswer) {
    // The rows are out of order and are not sorted first: level 12 gets 4 from the last row, not 7
    // from the row for 10. A level past the end of the multipliers takes the last one.
    const ZarnConfigSO config{.heartsTable = {{10, 7}, {1, 4}}, .patienceMultiplierByLevelBand = {1, 0.5f}};
    EXPECT_EQ(config.GetHeartsRequired(12), 4);
    EXPECT_EQ(config.GetPatienceMultiplier(110), 0.5f);

    // With no rows at all, built-in answers apply: vending opens at level 7, with two slots at
    // level 60.
    const VendingEscalationConfigSO withoutRows{{}};
    EXPECT_FALSE(withoutRows.IsVendingAllowed(6));
    EXPECT_TRUE(withoutRows.IsVendingAllowed(7));
    EXPECT_EQ(withoutRows.GetMaxVendingSlots(60), 2);
    EXPECT_EQ(withoutRows.GetSlotBConversionPercent(111), 0);
}

}  // namespace

}  // namespace Zarnel2::Testing
