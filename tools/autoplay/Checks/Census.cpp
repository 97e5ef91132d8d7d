/*
 * Counts the scene's nodes, the running routines and the live subscriptions, so that a later count
 * can be held against that of a full shop. What keeps growing past it is reported as a sentence.
 */
#include "Checks/Census.h"

#include <fmt/core.h>

#include "Engine/Scene/Scene.h"

namespace Zarnel2::Autoplay {
namespace {

int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

void Wake(Node& node) {
    node.SetActive(true);
    for (const auto& child : node.Children()) Wake(*child);
}

std::string Growth(std::string_view things, int count, int most) {
    return fmt::format("the {} have grown to {}, where a full shop has {}", things, count, most);
}

}  // namespace

Census Census::Take() {
    // The values fill the fields in the order of their declaration, so the two must stay in step.
    return {CountNodes(Scene::Root()), ComponentRunner::Current().RoutineCount(), Subscription::Count()};
}

Census Census::TakeWithEverythingAwake() {
    Wake(Scene::Root());
    return Take();
}

// Reports the first kind that has grown, in the order of nodes, routines and subscriptions. An
// equal count is no growth.
std::optional<std::string> Census::FindGrowthOver(const Census& most) const {
    if (nodes > most.nodes) return Growth("nodes", nodes, most.nodes);
    if (routines > most.routines) return Growth("routines", routines, most.routines);
    if (subscriptions > most.subscriptions) return Growth("subscriptions", subscriptions, most.subscriptions);
    return std::nullopt;
}

}  // namespace Zarnel2::Autoplay
