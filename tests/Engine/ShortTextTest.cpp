/*
 * Checks that FractionText agrees with the general formatter, also for INT_MIN, which has no
 * positive counterpart in an int.
 */
#include <climits>

#include <gtest/gtest.h>

#include "Engine/Core/ShortText.h"

namespace Zarnel2::Testing {
namespace {

TEST(FractionText, SpellsEveryCountAndTotalAsTheFormatterWould) {
    for (const auto& [count, total] :
         {std::pair{0, 0}, {3, 10}, {-1, 7}, {100, 100}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}}) {
        EXPECT_EQ(std::string_view(FractionText(count, total)), std::string_view(ShortText("{}/{}", count, total)));
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
