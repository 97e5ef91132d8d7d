/*
 * Builds the scene's node tree, tears it down and rebuilds it. The builder fills a separate node,
 * whose children the root then adopts. Load must come before Reload, because the rebuild in
 * EndFrame runs the builder that Load stored.
 */
#include "Engine/Scene/Scene.h"

namespace Zarnel2::inline Engine {

Scene::Scene() {
    _root._isSceneRoot = true;
    _root.RefreshActivation();
}

Scene::~Scene() {
    _root.SetActive(false);
    for (const auto& child : _root._children) child->Destroy();
    _root.DeleteDestroyed();
}

void Scene::Load(Builder builder) {
    _builder = std::move(builder);
    Build();
}

void Scene::Build() {
    Node workbench("");
    workbench.size = _root.size;
    _builder(workbench);
    assert(workbench._components.empty() && "components belong on the root's children");
    _root.AdoptChildrenOf(workbench);
}

void Scene::Reload() {
    Current()._reloadRequested = true;
    const auto& nodes = Root()._children;
    // Counted, because a component may add a node as it is disabled.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]->_kept) nodes[i]->Destroy();
    }
}

void Scene::EndFrame() {
    _root.DeleteDestroyed();
    // The flag is cleared before Build, so a reload requested by the builder waits for the next
    // EndFrame.
    if (std::exchange(_reloadRequested, false)) Build();
}

}  // namespace Zarnel2::inline Engine
