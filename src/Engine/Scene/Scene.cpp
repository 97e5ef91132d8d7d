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

void Scene::EndFrame() {
    _root.DeleteDestroyed();
    if (!std::exchange(_reloadRequested, false)) return;
    for (std::size_t i = 0; i < _root._children.size(); ++i) {
        if (!_root._children[i]->_kept) _root._children[i]->Destroy();
    }
    _root.DeleteDestroyed();
    Build();
}

}  // namespace Zarnel2::inline Engine
