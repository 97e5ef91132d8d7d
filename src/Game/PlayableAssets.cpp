/*
 * Two checks that stop at the first gap they find, by throwing an AssetError. One looks up each id
 * of the configuration's pools in the ingredient catalogue. The other gathers text keys from the
 * built node tree, from constants and from the configuration, then looks them up in the fallback
 * locale, so the tree has to be finished before it runs.
 */
#include "Game/PlayableAssets.h"

#include <fmt/format.h>

#include "Engine/Services/Assets.h"
#include "Engine/Services/Localization.h"
#include "Orders/IngredientVisualCatalogSO.h"
#include "Runtime/Generation/BubbleWording.h"
#include "UI/Customers/ExpressionBubbleView.h"
#include "UI/Screens/GameFinishedPopupController.h"
#include "UI/Screens/LocalizedLabel.h"
#include "UI/Screens/MainScreenLocalizedLabels.h"

namespace Zarnel2::Game {

void CheckIngredientsAreKnown(const Runtime::ZarnConfigSO& config) {
    const auto catalogue = LoadConfig<Runtime::IngredientVisualCatalogSO>("config/ingredient_visuals.json");
    for (const auto& [name, pool] : config.Pools()) {
        for (std::size_t i = 0; i < pool->size(); ++i) {
            if (catalogue.TryGet((*pool)[i])) continue;
            // A missing third id in a pool called x is reported as x[2].
            throw AssetError("config/game.json", fmt::format("\"{}[{}]\": config/ingredient_visuals.json has no \"{}\"",
                                                             name, i, (*pool)[i]));
        }
    }
}

std::set<std::string> KeysOfTextsShown(Node& root, const Runtime::ZarnConfigSO& config) {
    using Finished = UI::GameFinishedPopupController;
    using Menu = UI::MainScreenLocalizedLabels;
    std::set<std::string> keys;
    // Inactive nodes count too, since the pause and settings cards are built hidden.
    for (const auto& label : root.GetAllInChildren<UI::LocalizedLabel>(Search::IncludeInactive)) {
        if (!label->key.empty()) keys.insert(label->key);
    }
    for (const std::string_view key : {Finished::KeyMessage, Finished::KeyButtonContinue, Finished::KeyButtonReplay,
                                       Menu::KeyStart, Menu::KeyLanguage}) {
        keys.emplace(key);
    }
    // An id x in a pool asks for the key x_name.
    for (const auto& [name, pool] : config.Pools()) {
        for (const std::string& id : *pool) keys.insert(id + "_name");
    }
    for (const std::string& id : config.seasonings) {
        keys.insert({Runtime::BubbleWording::RollFlavorName(id), Runtime::BubbleWording::RollEmotionKeyword(id)});
    }
    for (const auto& reactions : {UI::ExpressionBubbleView::PositiveKeys, UI::ExpressionBubbleView::NegativeKeys}) {
        keys.insert(reactions.begin(), reactions.end());
    }
    return keys;
}

void CheckTextsAreThere(Node& root, const Runtime::ZarnConfigSO& config) {
    // Only the first locale is checked, so a text missing from another does not stop the game
    // here. The set is sorted, and the error names the first missing key in that order.
    const Locale& fallback = Localization::Locales().front();
    for (const std::string& key : KeysOfTextsShown(root, config)) {
        if (!fallback.texts.contains(key)) {
            throw AssetError(fmt::format("strings/{}.json", fallback.code),
                             fmt::format("\"{}\": the text is missing", key));
        }
    }
}

}  // namespace Zarnel2::Game
