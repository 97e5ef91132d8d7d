/*
 * Plays the shop around levels 21 to 24 and compares the hint on the screen with what the texts
 * and the order wording give for that level. The expected strings are looked up rather than
 * spelled out, so a new translation does not break the tests. FeelingsShown reads the rows from
 * the scene, FeelingsTaughtOn builds lines of the same form from the wording rules, and the two
 * lists are compared line by line, so their order counts too.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Domain/IngredientIds.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Services/Localization.h"
#include "Orders/OrderBubbleView.h"
#include "Runtime/Generation/BubbleWording.h"
#include "Support/Shop.h"
#include "UI/Hints/EmotionRolloutHintView.h"

namespace Zarnel2::Testing {
namespace {

using Hint = UI::EmotionRolloutHintView;

// The hint is looked up after it is known to be shown. Its text is compared in the language
// selected at the moment of the call, so the same check works after a change of language.
bool ShowsHintOf(int level) {
    return Shop::IsShown("EmotionHint") &&
           Shop::The<Hint>().hintText->Text() == Localization::Get(Hint::HintKey(level));
}

TEST(EmotionHint, StaysAMinuteOfRealTimeAndComesAgainOnlyIfItWasCutShort) {
    Shop shop = Shop::AtLevel(21);
    // Going to the menu cuts the first showing short, so entering play again has to bring the hint
    // back.
    shop.LeaveForMenu();
    shop.EnterPlay();
    shop.Tap("PauseButton");
    Localization::Select(*Localization::FindLocale("ko"));  // which the hint follows
    // 58 * 4 = 232 steps of a quarter second make 58 seconds, just short of the minute, and the 3
    // seconds after them pass it. The pause is open all the while, so a hint that ran on game time
    // would still be there.
    for (int quarter = 0; quarter < 58 * 4; ++quarter) shop.Step(0.25f);
    EXPECT_TRUE(ShowsHintOf(21));
    shop.Wait(3s);
    EXPECT_FALSE(shop.IsShown("EmotionHint"));

    // The hint has now had its full time, and that has to be remembered across a new launch.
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
        // Completing a level ends its hint, which then counts as shown. Levels 20 and 25 are the
        // neighbours that teach nothing and must not be marked.
        EXPECT_EQ(Hint::HasShownHint(level), taught) << level;
    }
}

/// "Exciting on the pill of season_spicy = Spicy", for each feeling that the hint shows.
std::vector<std::string> FeelingsShown() {
    std::vector<std::string> shown;
    for (const auto& row : Shop::Find("EmotionHint").Children()) {
        // Children that are not feelings, and rows that are switched off, are left out, so the
        // result holds just the rows in use.
        if (row->name != "Feeling" || !row->IsActiveSelf()) continue;
        const Sprite* pill = row->Find("Pill")->Get<Image>()->sprite;
        shown.push_back(fmt::format("{} on {} = {}", row->Find("Pill/Word")->Get<Label>()->Text(),
                                    pill ? pill->name : "nothing", row->Find("Seasoning")->Get<Label>()->Text()));
    }
    return shown;
}

/// Level 4 teaches that a word's colour is its packet's, so each feeling stands on the pill that an order gives it.
std::vector<std::string> FeelingsTaughtOn(int level) {
    using Runtime::BubbleWording;
    const auto& pills = Shop::The<UI::OrderBubbleView>().seasoningMaterials;
    std::vector<std::string> taught;
    for (const char* id : {Domain::Ids::Spicy, Domain::Ids::Curry, Domain::Ids::Mala, Domain::Ids::Garlic,
                           Domain::Ids::Seafood, Domain::Ids::Veggie, Domain::Ids::ClearSoup, Domain::Ids::Soy}) {
        if (!BubbleWording::IsEmotionAllowedForLevel(id, level)) continue;
        const auto pill = std::ranges::find(pills, std::string_view(id), &UI::SeasoningMaterialEntry::seasoningId);
        taught.push_back(fmt::format("{} on {} = {}", Localization::Get(BubbleWording::RollEmotionKeyword(id)),
                                     pill->material->name, Localization::Get(BubbleWording::RollFlavorName(id))));
    }
    return taught;
}

TEST(EmotionHint, ShowsTheFeelingsOfItsLevelOnThePillsOfTheirSeasoningsInTheChosenLanguage) {
    Shop shop = Shop::AtLevel(21);
    for (int level = 21; level <= 24; ++level) {
        // The next level's hint may take some frames to appear after the level is completed at the
        // end of the loop.
        shop.WaitUntil([&] { return ShowsHintOf(level); });
        for (const char* code : {"en", "ja", "ko"}) {
            Localization::Select(*Localization::FindLocale(code));
            shop.Step();
            const std::vector<std::string> taught = FeelingsTaughtOn(level);
            // The expected list is checked for its size as well, or two empty lists would pass as
            // equal.
            EXPECT_EQ(taught.size(), 2) << level;
            EXPECT_EQ(FeelingsShown(), taught) << level << " " << code;
        }
        shop.Flow().DebugCompleteLevel();
    }
}

TEST(EmotionHint, AHintThatATranslationLeavesEmptyShowsItsKey) {
    Shop shop = Shop::AtLevel(21, 0, [](Shop& it) {
        // The override stands in for the whole file, so the real texts are read, one of them is
        // emptied and all are written back.
        nlohmann::json texts = nlohmann::json::parse(*it.assets.Read("strings/en.json"));
        texts[Hint::HintKey(21)] = "";
        it.assets.overrides["strings/en.json"] = texts.dump();
    });
    shop.Wait(0.5s);
    EXPECT_EQ(shop.TextOf("EmotionHint"), Hint::HintKey(21));
}

}  // namespace
}  // namespace Zarnel2::Testing
