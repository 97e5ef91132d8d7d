/*
 * Builds the whole scene under one root, in an order set by what each step needs from those before
 * it. The rules come first because they hold the flow, then the shell and the screens, then the
 * parts of the game screen, each under its own node. References whose two ends are built at
 * different times are filled in between the builders' calls.
 */
#include "Game/ShippedScene.h"

#include "Engine/Canvas/Build.h"
#include "Game/Bench.h"
#include "Game/Counter.h"
#include "Game/CustomizeScreen.h"
#include "Game/DebugPanel.h"
#include "Game/Hud.h"
#include "Game/Music.h"
#include "Game/Queue.h"
#include "Game/Rules.h"
#include "Game/Screens.h"
#include "Game/ShopRoom.h"
#include "Game/Tutorial.h"

namespace Zarnel2::Game {
namespace {

/// The game screen's parts, back to front. Each covers the screen, so `At` and `Band` work in all of them.
struct GameScreen {
    explicit GameScreen(Node& sceneRoot) : root(AddNode(sceneRoot, "GameScreen")) {}

    // Must stay the first member: members are initialised in order of declaration, and the nodes
    // below are added to this one.
    Node& root;
    Node& shop = AddNode(root, "Shop");
    Node& bench = AddNode(root, "Bench");
    Node& queue = AddNode(root, "Queue");
    Node& counter = AddNode(root, "Counter");
    Node& hud = AddNode(root, "Hud");
    Node& flights = AddNode(root, "Flights");
    Node& tutorial = AddNode(root, "Tutorial");
};

void Build(Node& root, const SceneOptions& options) {
    const GameScreen screen(root);
    const Rules rules = BuildRules(root, screen.root);
    const Shell shell = BuildShell(root, screen.root, rules.flow);
    const Screens screens = BuildScreens(root, screen.root, shell);
    const ShopRoom room = BuildShopRoom(screen.shop, rules.flow, shell.saveBridge);
    // The pause popup is built before the room, and this screen needs the room's catalogue, so the
    // two are joined only here.
    screens.pause.customizePopupController = BuildCustomizeScreen(screens.overPause, shell, room.cosmetics);
    screens.settings.memoryWallController = room.memoryWall;
    const Hud hud = BuildHud(screen.hud, shell, screens.pause);
    const CustomerTemplates customers = LoadCustomerTemplates();
    auto& queue = BuildQueue(screen.queue, screen.flights, rules, customers);
    auto& bench = BuildBench(screen.bench, rules, customers, queue);
    queue.heartFlight.heartCounterTarget = hud.heartIcon;
    const Counter counter = BuildCounter(screen.counter, rules.flow);
    // The queue is built before the counter, so it gets its candy tray afterwards.
    queue.candySource = counter.candyTray;
    BuildMusic(root);
    BuildTutorial(screen.tutorial, {rules.flow, queue, bench, counter});
    if (options.debug) BuildDebugPanel(screen.root, rules.flow, counter);
}

}  // namespace

Scene::Builder ShippedScene(SceneOptions options) {
    // Captures the options by value, since the builder runs after this function's parameter is
    // gone.
    return [options](Node& root) { Build(root, options); };
}

}  // namespace Zarnel2::Game
