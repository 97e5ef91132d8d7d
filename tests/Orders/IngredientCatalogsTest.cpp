/*
 * Checks how ingredient ids are turned into pictures, first on a small catalog built by hand, then
 * on the JSON catalogs the game loads. The second part takes its ids from a default config, so an
 * id added there without a picture makes it fail.
 */
#include <gtest/gtest.h>

#include "Orders/BrothVisualCatalogSO.h"
#include "Orders/IngredientVisualCatalogSO.h"
#include "Orders/SeasoningVisualConfigSO.h"
#include "Runtime/Config/ZarnConfigSO.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using namespace Runtime;
using Domain::Side;

TEST(IngredientCatalogs, TheFirstRowWinsAndItsIconStandsInForWhatItLacks) {
    const Sprite icon, bowl;
    // The two "bare" rows share an id. The earlier one has no icon and still wins, so looking up
    // "bare" gives null although the later row has one.
    const IngredientVisualCatalogSO catalog{{{.id = "", .icon = &icon},
                                             {.id = "bare"},
                                             {.id = "bare", .icon = &icon},
                                             {.id = "noodle", .icon = &icon, .noodleBowlRight = &bowl}}};
    // An empty id finds nothing even though a row carries it, and "Noodle" misses "noodle" because
    // case counts.
    for (const char* id : {"", "bare", "Noodle"}) EXPECT_EQ(catalog.Get(id), nullptr) << id;
    EXPECT_EQ(catalog.GetNoodleBowl("noodle", Side::Right), &bowl);
    // The row has a right bowl but no left one and no tray, so both lookups fall back to its icon.
    EXPECT_EQ(catalog.GetNoodleBowl("noodle", Side::Left), &icon);
    EXPECT_EQ(catalog.GetNoodleTray("noodle"), &icon);
}

TEST(IngredientCatalogs, EveryShippedIngredientHasItsPictures) {
    HeadlessHost host;
    host.Start();
    const auto visuals = LoadConfig<IngredientVisualCatalogSO>("config/ingredient_visuals.json");
    const auto broths = LoadConfig<BrothVisualCatalogSO>("config/broth_visuals.json");
    const auto mounds = LoadConfig<SeasoningVisualConfigSO>("config/seasoning_visuals.json");
    const ZarnConfigSO config;
    for (const auto& ids : {config.noodles, config.seasonings, config.toppings, config.wrappers}) {
        for (const std::string& id : ids) EXPECT_TRUE(visuals.Get(id)) << id;
    }
    // Seasonings need more than an icon: a broth and a mound for both halves of the cup.
    for (const std::string& id : config.seasonings) {
        for (const Side side : {Side::Left, Side::Right}) {
            EXPECT_TRUE(broths.Get(id, side) && mounds.GetMound(id, side)) << id;
        }
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
