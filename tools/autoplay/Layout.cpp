/*
 * Launches the game in a rig, visits the menu, a full shop and the pause screen in turn, and
 * gathers the touch targets of each into one JSON object. Each screen is read while it is the one
 * in use, so the steps cannot be reordered.
 */
#include "Layout.h"

#include <nlohmann/json.hpp>

#include "Rig.h"
#include "TouchTargets.h"

namespace Zarnel2::Autoplay {
namespace {

void AddTargetsOf(std::string_view screen, nlohmann::json& layout) {
    for (const auto& [name, rect] : TouchTargetsIn(Testing::Shop::Find(screen))) {
        // The rectangle's corner at (0, 1) is its top left, as y grows upwards there and downwards
        // on the screen.
        const Vec2 corner = Viewport().WorldToScreen(rect.PointAt({0, 1}));
        layout[name] = {std::lround(corner.x), std::lround(corner.y), std::lround(rect.Size().x),
                        std::lround(rect.Size().y)};
    }
}

}  // namespace

std::string LayoutAsJson(Options options, Logbook& logbook) {
    options.dataFolder.clear();  // the full shop must not replace anybody's saved game
    Rig rig(options, logbook);
    nlohmann::json layout;
    rig.Launch();
    AddTargetsOf("MainScreen", layout);
    rig.LaunchFullShop();
    AddTargetsOf("GameScreen", layout);
    rig.shop.Tap("PauseButton");
    AddTargetsOf("PauseScreen", layout);
    return layout.dump();
}

}  // namespace Zarnel2::Autoplay
