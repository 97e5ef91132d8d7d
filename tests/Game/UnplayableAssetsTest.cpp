// A shipped file with which the game would start but could not be played is refused before anything is saved.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Game/ShippedScene.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

// Takes the shipped English texts, lets the caller alter them and gives back the JSON as text. A
// case built this way differs from the real file in a single key, so a complaint about any other
// key would show up as a wrong message.
std::string EnglishWith(const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json texts = nlohmann::json::parse(*AssetFolder(ZARNEL_ASSET_FOLDER).Read("strings/en.json"));
    change(texts);
    return texts.dump();
}

TEST(UnplayableAssets, AreRefusedByFileAndFieldOrKeyBeforeTheSaveIsTouched) {
    const std::string record = R"({"version":3,"currentLevel":60})";
    // Each row holds a path, the contents that stand in for the file there, and the message in
    // full. The contents are a std::string because two of them are built at run time.
    // ThrowsMessage compares the whole text, so rewording an error means changing it here too.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"config/game.json", R"({"maxLevels": 0})", R"(config/game.json: "maxLevels": expected at least 1)"},
        {"config/game.json", R"({"noodles": []})", R"(config/game.json: "noodles": expected at least one id)"},
        {"config/game.json", R"({"toppings": ["top_seaweed", "top_gold"]})",
         R"(config/game.json: "toppings[1]": config/ingredient_visuals.json has no "top_gold")"},
        {"config/characters.json", R"({"characters": []})",
         R"(config/characters.json: "characters": expected at least one)"},
        {"strings/en.json", EnglishWith([](auto& texts) { texts.erase("button_start"); }),
         R"(strings/en.json: "button_start": the text is missing)"},
        {"strings/en.json", EnglishWith([](auto& texts) { texts["button_start"] = std::string(120'000, 'S'); }),
         R"(strings/en.json: "button_start": longer than 2000 characters)"},
        {"art/title/sky.svg", R"(<svg width="1e9" height="1280"></svg>)",
         R"(art/title/sky.svg: "width": expected a size above 0 and at most 4096)"},
    };
    for (const auto& [path, contents, error] : cases) {
        // A new host for each row keeps the override and the write count of one row out of the
        // next.
        HeadlessHost host;
        host.storage.stored["zarn_save"] = record;
        host.assets.overrides[path] = contents;
        EXPECT_THAT([&] { host.Start(Game::ShippedScene()); }, testing::ThrowsMessage<AssetError>(error)) << path;
        // Comparing the record alone would miss a save that wrote the same text back, hence the
        // count.
        EXPECT_EQ(host.storage.writes, 0);
        EXPECT_EQ(std::get<std::string>(host.storage.stored.at("zarn_save")), record);
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
