#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

Node& Node::AddChild(std::string childName) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child._parent = this;
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

void Node::AdoptChildrenOf(Node& other) {
    std::vector<Component*> changed;
    for (std::unique_ptr<Node>& adopted : std::exchange(other._children, {})) {
        Node& child = *_children.emplace_back(std::move(adopted));
        child._parent = this;
        child.MarkActivation(changed);
    }
    Notify(changed);
}

Node* Node::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_destroyed || child->name != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindNamed(std::string_view descendantName, Search search) {
    for (const auto& child : _children) {
        if (child->_destroyed || (search == Search::ActiveOnly && !child->_activeInHierarchy)) continue;
        if (child->name == descendantName) return child.get();
        if (Node* found = child->FindNamed(descendantName, search)) return found;
    }
    return nullptr;
}

bool Node::IsSelfOrDescendantOf(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsSelfOrDescendantOf(ancestor));
}

void Node::MoveToLastSibling() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [&](auto& node) { return node.get() == this; });
    std::rotate(self, self + 1, siblings.end());
}

void Node::Destroy() {
    if (std::exchange(_destroyed, true)) return;
    for (Node* above = _parent; above; above = above->_parent) above->_hasDestroyedBelow = true;
    RefreshActivation();
}

void Node::DeleteDestroyed() {
    // A loop, and counted, because OnDestroy and the destructors may destroy or add further nodes.
    while (std::exchange(_hasDestroyedBelow, false)) {
        for (std::size_t i = _children.size(); i-- > 0;) {
            if (!_children[i]->_destroyed) {
                _children[i]->DeleteDestroyed();
                continue;
            }
            const std::unique_ptr<Node> child = std::move(_children[i]);
            _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(i));
            for (Component* component : child->ComponentsBelow(Search::IncludeInactive)) component->Retire();
        }
    }
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivation();
}

void Node::ActivateWithAncestors() {
    for (Node* node = this; node; node = node->_parent) node->SetActive(true);
}

bool Node::IsInteractableInHierarchy() const {
    return interactable && (!_parent || _parent->IsInteractableInHierarchy());
}

namespace {

/// The lists of components that a change of activation reaches, kept with their room for the next change: a customer
/// switches dozens of nodes at once. A callback may change more in the middle of one, so each change takes a list.
std::vector<std::vector<Component*>> spareLists;

}  // namespace

void Node::RefreshActivation() {
    std::vector<Component*> changed;
    if (!spareLists.empty()) {
        changed = std::move(spareLists.back());
        spareLists.pop_back();
    }
    MarkActivation(changed);
    Notify(changed);
    changed.clear();
    spareLists.push_back(std::move(changed));
}

// Each component looks at its state afresh when its turn comes, so a callback may switch any node on or off.
void Node::Notify(const std::vector<Component*>& changed) {
    for (Component* component : changed) component->CreateIfActive();
    for (Component* component : changed) component->EnableOrDisable();
}

void Node::MarkActivation(std::vector<Component*>& changed) {
    const bool active = _activeSelf && !_destroyed && (_parent ? _parent->_activeInHierarchy : _isSceneRoot);
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) {
        component->_nodeActive = active;
        changed.push_back(component.get());
    }
    for (const auto& child : _children) child->MarkActivation(changed);
}

Component& Node::Attach(std::unique_ptr<Component> added) {
    Component& component = *_components.emplace_back(std::move(added));
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        assert(!_graphic && "a node shows one graphic");
        _graphic = graphic;
    }
    component._node = this;
    component._nodeActive = _activeInHierarchy;
    component.CreateIfActive();
    component.EnableOrDisable();
    return component;
}

std::vector<Component*> Node::ComponentsBelow(Search search) {
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void Node::CollectComponents(Search search, std::vector<Component*>& into) {
    if (search == Search::ActiveOnly && !_activeInHierarchy) return;
    for (const auto& component : _components) into.push_back(component.get());
    for (const auto& child : _children) {
        // A node that is being deleted takes all below it along; a search passes over what is already doomed.
        if (!child->_destroyed || IsDoomed()) child->CollectComponents(search, into);
    }
}

bool Node::IsDoomed() const {
    return _destroyed || (_parent && _parent->IsDoomed());
}

Node::Placement Node::Place() const {
    if (!_parent) return {ToParent(Rect{}), RectWithin(Rect{})};
    const Placement parent = _parent->Place();
    return {ToWorldWithin(parent.toWorld, parent.rect), RectWithin(parent.rect)};
}

Transform Node::WorldAxes() const {
    return _parent ? _parent->WorldAxes().Then(Vec2{0}, scale, rotation) : Transform::From(Vec2{0}, scale, rotation);
}

Rect Node::WorldRect() const {
    const Placement placement = Place();
    return placement.toWorld.Bounds(placement.rect);
}

namespace {

/// How far a span must move to lie within a range. One that is too long meets the low end when it began below it, and
/// the high end otherwise.
float PushInside(float low, float high, float rangeLow, float rangeHigh) {
    return low < rangeLow ? rangeLow - low : std::min(rangeHigh - high, 0.0f);
}

}  // namespace

// As `SetWorldPosition(WorldPosition() + push)` after `WorldRect`, to the last bit.
void Node::KeepWithin(const Rect& area) {
    if (!_parent) return;
    const Placement parent = _parent->Place();
    const Transform toWorld = ToWorldWithin(parent.toWorld, parent.rect);
    const Rect world = toWorld.Bounds(RectWithin(parent.rect));
    const Vec2 push{PushInside(world.min.x, world.max.x, area.min.x, area.max.x),
                    PushInside(world.min.y, world.max.y, area.min.y, area.max.y)};
    if (push != Vec2{0}) position = PositionAt(toWorld.origin + push, parent);
}

Vec2 Node::PositionAt(Vec2 worldPoint) const {
    if (!_parent) return position + worldPoint - ToParent(Rect{}).origin;
    return PositionAt(worldPoint, _parent->Place());
}

Vec2 Node::PositionAt(Vec2 worldPoint, const Placement& parent) const {
    return position + parent.toWorld.InversePoint(worldPoint) - ToParent(parent.rect).origin;
}

}  // namespace Zarnel2::inline Engine
