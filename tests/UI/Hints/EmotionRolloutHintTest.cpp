#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Services/Localization.h"
#include "Support/Shop.h"
#include "UI/Hints/EmotionRolloutHintView.h"

namespace Zarnel2::Testing {
namespace {

using Hint = UI::EmotionRolloutHintView;

bool ShowsHintOf(int level) {
    return Shop::IsShown("EmotionHint") &&
           Shop::The<Hint>().hintText->Text() == Localization::Get(Hint::HintKey(level));
}

TEST(EmotionHint, StaysAMinuteOfRealTimeAndComesAgainOnlyIfItWasCutShort) {
    Shop shop = Shop::AtLevel(21);
    shop.LeaveForMenu();
    shop.EnterPlay();
    shop.Tap("PauseButton");
    Localization::Select(*Localization::FindLocale("ko"));  // which the hint follows
    for (int quarter = 0; quarter < 58 * 4; ++quarter) shop.Step(0.25f);
    EXPECT_TRUE(ShowsHintOf(21));
    shop.Wait(3s);
    EXPECT_FALSE(shop.IsShown("EmotionHint"));

    shop.Launch();
    shop.EnterPlay();
    EXPECT_FALSE(shop.IsShown("EmotionHint"));
}

TEST(EmotionHint, EachOfFourLevelsHasItsOwnWhichEndsWithTheLevel) {
    Shop shop = Shop::AtLevel(20);
    for (int level = 20; level <= 25; ++level) {
        const bool taught = level >= 21 && level <= 24;
        EXPECT_EQ(shop.IsShown("EmotionHint"), taught) << level;
        EXPECT_EQ(ShowsHintOf(level), taught) << level;
        shop.Flow().DebugCompleteLevel();
        shop.Wait(0.6s);
        EXPECT_EQ(Hint::HasShownHint(level), taught) << level;
    }
}

TEST(EmotionHint, AHintThatATranslationLeavesEmptyShowsItsKey) {
    Shop shop = Shop::AtLevel(21, 0, [](Shop& it) {
        nlohmann::json texts = nlohmann::json::parse(*it.assets.Read("strings/en.json"));
        texts[Hint::HintKey(21)] = "";
        it.assets.overrides["strings/en.json"] = texts.dump();
    });
    shop.Wait(0.5s);
    EXPECT_EQ(shop.TextOf("EmotionHint"), Hint::HintKey(21));
}

}  // namespace
}  // namespace Zarnel2::Testing
