/*
 * Creates the analytics, the save service and the order flow with its configuration and ding
 * sound. BuildRules puts the first two under the scene root and the flow under the game screen,
 * then returns the flow together with its configuration for the builders that follow.
 */
#include "Game/Rules.h"

#include "Engine/Canvas/Build.h"
#include "Engine/Scene/Scene.h"
#include "Game/LoadShared.h"
#include "Runtime/Analytics/AnalyticsBootstrap.h"
#include "Runtime/Save/GameSaveService.h"

namespace Zarnel2::Game {
namespace {

using Runtime::AnalyticsBootstrap;
using Runtime::GameSaveService;
using Runtime::OrderFlowController;
using Runtime::OrderGenerationConfigSO;
using Runtime::VendingEscalationConfigSO;
using Runtime::ZarnConfigSO;

OrderFlowController& BuildOrderFlow(Node& gameScreen) {
    Node& node = AddNode(gameScreen, "OrderFlow");
    OrderFlowController& flow = node.Add<OrderFlowController>();
    flow.config = LoadShared<ZarnConfigSO>("config/game.json");
    flow.orderGenConfig = LoadShared<OrderGenerationConfigSO>("config/order_generation.json");
    // Without this table the bench stays quiet, and the queue grows to the sizes in game.json instead.
    flow.vendingEscalation = LoadUnlessNull<VendingEscalationConfigSO>("config/vending_escalation.json");
    flow.ingredientPlaceSfx = node.Add<AudioSource>();
    flow.ingredientPlaceDingClip = &Audio::Clip("ingredient_ding");
    return flow;
}

// A rebuilt scene finds the one already there, even if it is inactive, and adds no second.
void BuildAnalytics(Node& sceneRoot) {
    // It survives a reload of the scene.
    if (!Scene::Find<AnalyticsBootstrap>(Search::IncludeInactive)) {
        AddNode(sceneRoot, "Analytics").Add<AnalyticsBootstrap>();
    }
}

}  // namespace

Rules BuildRules(Node& sceneRoot, Node& gameScreen) {
    BuildAnalytics(sceneRoot);
    AddNode(sceneRoot, "SaveService").Add<GameSaveService>();
    OrderFlowController& flow = BuildOrderFlow(gameScreen);
    // The pointer is shared, so the flow and whoever takes these Rules read one configuration.
    return {flow.config, flow};
}

}  // namespace Zarnel2::Game
