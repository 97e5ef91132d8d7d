// A missing text or sprite stops nothing, so only a player would notice one. These notice first.
#include <filesystem>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "Game/CustomerTemplates.h"
#include "Game/PlayableAssets.h"
#include "Game/ShippedScene.h"
#include "Orders/BrothVisualCatalogSO.h"
#include "Orders/IngredientVisualCatalogSO.h"
#include "Orders/SeasoningVisualConfigSO.h"
#include "Runtime/Config/ZarnConfigSO.h"
#include "Runtime/Generation/BubbleWording.h"
#include "Support/HeadlessHost.h"
#include "UI/Hints/EmotionRolloutHintView.h"

namespace Zarnel2::Testing {
namespace {

using namespace Domain;
using namespace Runtime;
using Names = std::set<std::string>;

class ShippedAssets : public testing::Test {
protected:
    ShippedAssets() {
        host.Start(Game::ShippedScene());
        config = LoadConfig<ZarnConfigSO>("config/game.json");
        // The pools are merged into a set, so an ingredient that is in several of them is checked
        // once.
        for (const auto* pool : {&config.noodles, &config.seasonings, &config.toppings, &config.wrappers}) {
            ingredients.insert(pool->begin(), pool->end());
        }
    }

    /// The tutorial names each text in the place where it is shown, so its sources are the only list of them.
    static Names KeysOfLessons() {
        // The folder is joined to the path when compiling but read when the test runs, so the
        // sources must still be in place then.
        const std::string folder = ZARNEL_ASSET_FOLDER "/../src/Runtime/Tutorial";
        // Finds only keys written out whole between quotes. One put together from pieces at run
        // time would escape this check.
        const std::regex literal("\"(teaching_\\w+)\"");
        Names keys;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string source = *AssetFolder(folder).Read(file.path().filename().string());
            // Group 1 is the key without its quotes. The iterators point into both the source text
            // and the pattern, so these must be named objects that outlive the call.
            keys.insert(std::sregex_token_iterator(source.begin(), source.end(), literal, 1), {});
        }
        using Hint = UI::EmotionRolloutHintView;
        // If the sources moved or the prefix changed, no key would be found and the test would
        // pass without checking them. This has to stand before the hint keys are added, since they
        // would fill the set.
        EXPECT_FALSE(keys.empty());
        for (int level = Hint::FirstLevel; level <= Hint::LastLevel; ++level) keys.insert(Hint::HintKey(level));
        return keys;
    }

    HeadlessHost host;
    ZarnConfigSO config;
    Names ingredients;
};

TEST_F(ShippedAssets, EveryLocaleHasEveryTextThatTheGameAsksForOrAnotherLocaleHas) {
    Names keys;
    for (Names asked : {Game::KeysOfTextsShown(Scene::Root(), config), KeysOfLessons()}) keys.merge(asked);
    // A key that any one locale has is thereby asked of all of them, even if the game's own lists
    // do not name it.
    for (const Locale& locale : Localization::Locales()) {
        for (const auto& [key, text] : locale.texts) keys.insert(key);
    }
    for (const Locale& locale : Localization::Locales()) {
        for (const std::string& key : keys) {
            // The key is looked for first because at() throws on a missing one, which would end
            // the test before the other gaps are listed. An empty text counts as missing.
            EXPECT_TRUE(locale.texts.contains(key) && !locale.texts.at(key).empty()) << locale.code << " lacks " << key;
        }
    }
}

TEST_F(ShippedAssets, AWordInABubbleMeansOneSeasoning) {
    for (const Locale& locale : Localization::Locales()) {
        // Begun afresh for each locale, as a word need only be unique within its own language.
        Names words;
        for (const std::string& id : config.seasonings) {
            SCOPED_TRACE(locale.code + ", " + id);
            const std::string feeling = locale.texts.at(BubbleWording::RollEmotionKeyword(id));
            const std::string flavour = locale.texts.at(BubbleWording::RollFlavorName(id));
            // Both words must be new to the set, so a seasoning may share neither of them with
            // another, nor use one word for both its feeling and its flavour.
            EXPECT_TRUE(words.insert(feeling).second && words.insert(flavour).second);
        }
    }
}

TEST_F(ShippedAssets, EveryIngredientHasAllItsPictures) {
    const auto visuals = LoadConfig<IngredientVisualCatalogSO>("config/ingredient_visuals.json");
    const auto packets = LoadConfig<SeasoningVisualConfigSO>("config/seasoning_visuals.json");
    const auto broths = LoadConfig<BrothVisualCatalogSO>("config/broth_visuals.json");
    for (const std::string& id : ingredients) EXPECT_TRUE(visuals.Get(id)) << id;
    for (const std::string& id : config.noodles) {
        const auto* row = visuals.TryGet(id);
        // The row is tested before its pictures, so an ingredient without a row fails with its id
        // instead of reading through a null pointer.
        EXPECT_TRUE(row && row->noodleTraySprite && row->noodleBowlLeft && row->noodleBowlRight) << id;
    }
    for (const std::string& id : config.seasonings) {
        const auto* row = packets.TryGet(id);
        EXPECT_TRUE(row && row->moundSprite && row->packetSprite && row->tornPacketSprite) << id;
        // The broth is drawn by halves, so a seasoning needs a picture for each side.
        EXPECT_TRUE(broths.Get(id, Side::Left) && broths.Get(id, Side::Right)) << id;
    }
}

TEST_F(ShippedAssets, EveryCharacterHasEveryPoseInEveryMood) {
    using Pose = CharacterVariant;
    using Mood = CharacterEmotion;
    const auto cast = Game::LoadCustomerTemplates().characters;
    // An empty cast would skip the loop and pass, so the test stops here instead.
    ASSERT_FALSE(cast->characters.empty());
    for (const UI::CharacterSpriteSet& character : cast->characters) {
        for (const Pose pose : {Pose::Coin, Pose::Receipt, Pose::Idle, Pose::Sitting}) {
            for (const Mood mood : {Mood::Happy, Mood::Sad, Mood::Disappointment}) {
                // Each character is thus checked in 3 x 3 + 1 = 10 combinations.
                if (pose == Pose::Idle && mood != Mood::Happy) continue;  // that pose has one mood
                SCOPED_TRACE(fmt::format("{}, pose {}, mood {}", character.characterId, int(pose), int(mood)));
                EXPECT_TRUE(character.Get(pose, mood) && character.GetHighlight(pose));
                // Characters marked to skip blinking need no such pictures. For the others a blink
                // depends on the mood as well, unlike the highlight, which is one for each pose.
                EXPECT_TRUE(character.skipBlink || character.GetBlink(pose, mood));
            }
        }
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
