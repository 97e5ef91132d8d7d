/*
 * Feeds seconds and changes in by hand and checks the points and hearts that come out. Time passes
 * only through Tick, so the checks of a test build on one another and cannot be reordered.
 */
#include <climits>

#include <gmock/gmock.h>

#include "Runtime/Flow/HeartsSystem.h"
#include "Runtime/Flow/PatienceSystem.h"

namespace Zarnel2::Testing {
namespace {

using namespace Runtime;
using Domain::CharacterEmotion;

TEST(Patience, InputHoldsOffTheIdlePenaltyButNotTheReceiptDecay) {
    PatienceSystem patience;
    // Each full 8 idle seconds cost 10: 20 seconds take 20 and leave 4 over, which the next 4
    // complete.
    patience.Start(100, 10, 8);
    patience.Tick(20, false);
    EXPECT_EQ(patience.PP(), 80);
    patience.Tick(4, false);
    EXPECT_EQ(patience.PP(), 70) << "the remainder counts";

    patience.SetReceiptDecay(true, 3, 6);
    patience.Tick(5, false);
    // Input restarts the idle count, so 5 and 5 seconds never make 8. The receipt counts all 11
    // and takes its 3 once, at 6.
    patience.Tick(1, true);
    patience.Tick(5, false);
    EXPECT_EQ(patience.PP(), 67);

    patience.Stop();
    patience.Tick(60, false);
    // A penalty counts by its size, whatever its sign, and still applies after Stop.
    patience.Penalize(-7);
    EXPECT_EQ(patience.PP(), 60);
}

TEST(Patience, OddNumbersAreBroughtIntoRange) {
    PatienceSystem patience;
    const struct {
        int current, maximum, pp, maxPP;
    } starts[] = {{150, 100, 100, 100}, {-3, 100, 0, 100}, {40, 0, 1, 1}};
    for (const auto& start : starts) {
        patience.StartAt(start.current, start.maximum, 10, 8);
        EXPECT_EQ(std::pair(patience.PP(), patience.MaxPP()), std::pair(start.pp, start.maxPP));
    }
    patience.Start(100, 1, 0);
    patience.Tick(0.25f, false);
    EXPECT_EQ(patience.PP(), 98);
    // INT_MIN has no positive counterpart in an int, so simply negating it would overflow.
    patience.Penalize(INT_MIN);
    EXPECT_TRUE(patience.HasRunOut());
}

TEST(Patience, AMoodNeedsMoreThanItsThreshold) {
    EXPECT_EQ(PatienceEmotionHelper::GetEmotion(61, 100), CharacterEmotion::Happy);
    EXPECT_EQ(PatienceEmotionHelper::GetEmotion(60, 100), CharacterEmotion::Sad);
    EXPECT_EQ(PatienceEmotionHelper::GetEmotion(15, 100), CharacterEmotion::Disappointment);
    EXPECT_EQ(PatienceEmotionHelper::GetEmotion(5, 0), CharacterEmotion::Happy);
}

TEST(Hearts, OnlyAnAdditionThatCrossesTheTargetReachesIt) {
    HeartsSystem hearts;
    std::string heard;
    const Subscription changed = hearts.OnHeartsChanged.Subscribe([&](int now, int) { heard += std::to_string(now); });
    const Subscription reached = hearts.OnTargetReached.Subscribe([&] { heard += '!'; });
    hearts.Init(5);
    // -1 and 0 change nothing and are not announced. 4 gives "4", 1 gives "5!", the next 1 only
    // "6", and -9 stops at "0".
    for (const int delta : {-1, 4, 0, 1, 1, -9}) hearts.Add(delta);
    hearts.ApplyLoadedHearts(7);
    hearts.ApplyLoadedHearts(7);
    hearts.ClampToTarget();
    EXPECT_EQ(heard, "45!6075");
}

}  // namespace

}  // namespace Zarnel2::Testing
