/*
 * Checks how the language is chosen at the start and how a player's choice is shown and stored.
 * The first test fills the storage and the device language before each start. The others choose by
 * touch, once in the shipped scene and once on a small dropdown built for the test, and then look
 * at the texts, at the storage or at a second run.
 */
#include <gtest/gtest.h>

#include "Game/Furniture.h"
#include "Game/ShippedScene.h"
#include "Support/TouchDriver.h"
#include "UI/Screens/LanguageChoice.h"
#include "UI/Screens/LanguageDropdown.h"

namespace Zarnel2::Testing {
namespace {

TEST(Language, TheGameStartsInTheStoredLanguageElseTheDevicesElseEnglish) {
    // A stored code that is not known, such as xx, gives way to the device's language. For Chinese
    // the region decides the script, so TW and HK lead to zh-Hant, unless the tag names a script
    // itself, as zh-Hans-HK does. The code kok begins with ko but is another language, so it must
    // fall through to English.
    const struct {
        std::string stored, device, expected;
    } cases[] = {
        {"ko", "ja_JP.UTF-8", "ko"},   {"xx", "zh_TW.UTF-8", "zh-Hant"},
        {"", "zh-Hans-HK", "zh-Hans"}, {"", "zh-hk", "zh-Hant"},
        {"", "zh", "zh-Hans"},         {"", "ja-JP", "ja"},
        {"", "kok_IN", "en"},          {"", "", "en"},
    };
    for (const auto& [stored, device, expected] : cases) {
        TouchDriver game;
        if (!stored.empty()) game.storage.stored["lang_code"] = stored;
        game.options.deviceLanguage = device;
        game.Start();
        UI::LanguageChoice::SelectAtStart();
        EXPECT_EQ(Localization::Selected().code, expected) << device;
        // Following the device must not be stored, or it would look like the player's own choice
        // on the next run.
        EXPECT_EQ(game.storage.writes, 0);
    }
}

TEST(Language, AChoiceOnTheMenuShowsAtOnceAndOnTheNextRun) {
    TouchDriver game;
    game.Start(Game::ShippedScene());
    game.Tap("MainScreen/LanguageButton");
    game.Tap("Language_ja");
    const auto& japanese = Localization::FindLocale("ja")->texts;
    const std::string start = japanese.at("button_start");
    EXPECT_EQ(game.TextOf("LanguageScreen/BackButton"), japanese.at("button_back"));
    EXPECT_EQ(game.Find("Language_ja").Get<Image>()->sprite->name, "ui/button_selected");
    EXPECT_EQ(game.Find("Language_en").Get<Image>()->sprite->name, "ui/button_plain");
    game.Tap("LanguageScreen/BackButton");
    EXPECT_FALSE(game.IsShown("LanguageScreen"));
    EXPECT_EQ(game.TextOf("StartButton"), start);

    // The same driver starts again and keeps its storage, so this stands for the next run of the
    // game.
    game.Start(Game::ShippedScene());
    EXPECT_EQ(game.TextOf("StartButton"), start);
}

TEST(Language, TheDropdownShowsTheStoredChoiceAndStoresANewOne) {
    TouchDriver game;
    game.storage.stored["lang_code"] = "ko";
    game.Start([](Node& root) {
        Node& node = AddHitArea(root, "Dropdown", Centred().Sized(400, 130));
        auto& dropdown = node.Add<Dropdown>();
        dropdown.caption = Game::AddText(node, "Caption", "", {}, Filling());
        dropdown.rowTemplate = [](Node& list) -> Button& {
            return Game::AddLabelledButton(list, "", {"plain", ""}, {});
        };
        node.Add<UI::LanguageDropdown>();
    });
    game.Step();
    EXPECT_EQ(game.TextOf("Dropdown"), Localization::FindLocale("ko")->name);

    game.Tap("Dropdown");
    game.Tap("Option1");
    // The addresses are compared, so the selection has to be the very entry of the list. Options
    // count from 0, which makes Option1 the second locale.
    EXPECT_EQ(&Localization::Selected(), &Localization::Locales()[1]);
    EXPECT_EQ(std::get<std::string>(game.storage.stored.at("lang_code")), Localization::Selected().code);
    EXPECT_EQ(std::get<int>(game.storage.stored.at("lang_user_set")), 1);
}

}  // namespace
}  // namespace Zarnel2::Testing
