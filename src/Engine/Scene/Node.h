// One object of the scene: a rectangle anchored in its parent's, with components and children.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Graphic.h"

namespace Zarnel2::inline Engine {

class Node;

/// Builds a new copy of something under `parent`, for `Node::Instantiate`.
template <class T>
using Template = std::function<T&(Node& parent)>;

enum class Search { ActiveOnly, IncludeInactive };

class Node : public Tracked {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    std::string name;

    // The rectangle. Anchors are fractions of the parent's rectangle, and the pivot of this one; y runs up.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 position{0};  // of the pivot, from its place between the anchors
    Vec2 size{0};      // beyond the span of the anchors
    float scale = 1;
    float rotation = 0;  // degrees, anticlockwise

    // Every node is a group: these hold for it and for all that is below it.
    float alpha = 1;
    bool interactable = true;  // off: controls are still hit, but do nothing
    bool blocksHits = true;    // off: the pointer passes through
    /// Lifts this part of the tree out of its parent's order, for drawing and for hits. The root's is 0.
    std::optional<int> sortingOrder;

    // Hierarchy

    Node* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    Node& AddChild(std::string childName);
    /// Nothing in the copy wakes until all of it has been built.
    template <class T>
    T& Instantiate(const Template<T>& build) {
        Node workbench("");
        T& made = build(workbench);
        AdoptChildrenOf(workbench);
        return made;
    }
    /// By child names separated by "/", inactive ones included.
    Node* Find(std::string_view path);
    /// The first descendant of that name, at any depth.
    Node* FindNamed(std::string_view descendantName, Search search);
    bool IsSelfOrDescendantOf(const Node& ancestor) const;
    void MoveToLastSibling();

    /// Deactivates it for good at once, and deletes it with its descendants at the end of the frame.
    void Destroy();
    /// For a child of the root.
    void KeepAcrossReload() { _kept = true; }

    // Activation

    bool IsActiveSelf() const { return _activeSelf && !_destroyed; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    void ActivateWithAncestors();
    bool IsInteractableInHierarchy() const;
    /// Both `interactable` and `blocksHits`.
    void SetTouchable(bool touchable) { interactable = blocksHits = touchable; }

    // Components

    /// On an active node the component wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// `T` may be an interface, here and below.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return {*found, *component};
        }
        return {};
    }

    /// On this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::IncludeInactive) {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsBelow(search)) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(*found, *component);
        }
        return all;
    }

    /// The first that `GetAllInChildren` would list, found without listing the rest.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::IncludeInactive) {
        if (search == Search::ActiveOnly && !_activeInHierarchy) return {};
        if (const Ref<T> own = Get<T>()) return own;
        for (const auto& child : _children) {
            if (child->_destroyed && !IsDoomed()) continue;  // as `CollectComponents` passes over it
            if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }

    /// On this node, or else on the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    const Graphic* GetGraphic() const { return _graphic; }

    // Geometry. A node's own space has its origin at the pivot.

    Rect LocalRect() const { return RectWithin(ParentRect()); }
    Transform ToWorld() const { return Place().toWorld; }
    /// That of `ToWorld`, to the last bit, without placing any rectangle.
    float WorldScale() const { return WorldAxes().Scale(); }
    Rect WorldRect() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 point) { position = PositionAt(point); }
    /// Moves a node below the root by the least that brings its world rectangle within `area`. On an axis where the
    /// area is the smaller, an edge below its low one goes to that, and otherwise the high edge to the high one. It
    /// walks up the tree once, where asking for the rectangle and then moving would walk up three times.
    void KeepWithin(const Rect& area);
    /// The `position` that would put the pivot on this world point.
    Vec2 PositionAt(Vec2 worldPoint) const;
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().InversePoint(point); }

    // The same, for a walk down the tree that already knows the parent's rectangle.
    Rect RectWithin(const Rect& parent) const {
        const Vec2 extent = parent.Size() * (anchorMax - anchorMin) + size;
        return {-extent * pivot, extent * (1.0f - pivot)};
    }
    Transform ToParent(const Rect& parent) const { return Transform::From(OriginWithin(parent), scale, rotation); }
    /// `parentToWorld * ToParent(parent)`, more cheaply.
    Transform ToWorldWithin(const Transform& parentToWorld, const Rect& parent) const {
        return parentToWorld.Then(OriginWithin(parent), scale, rotation);
    }

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    void AdoptChildrenOf(Node& other);
    std::vector<Component*> ComponentsBelow(Search search);
    void CollectComponents(Search search, std::vector<Component*>& into);
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vec2 OriginWithin(const Rect& parent) const {
        return parent.PointAt(anchorMin + (anchorMax - anchorMin) * pivot) + position;
    }

    struct Placement {
        Transform toWorld;
        Rect rect;  // the node's own
    };
    /// Both at once, from one walk up to the root: each rectangle depends on all the ones above it.
    Placement Place() const;
    /// `PositionAt` for a node whose parent is placed so.
    Vec2 PositionAt(Vec2 worldPoint, const Placement& parent) const;
    /// `ToWorld` with its origin left out, which the scales and turns above decide alone.
    Transform WorldAxes() const;

    void RefreshActivation();
    static void Notify(const std::vector<Component*>& changed);
    void MarkActivation(std::vector<Component*>& changed);
    bool IsDoomed() const;
    void DeleteDestroyed();

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    Graphic* _graphic = nullptr;
    bool _isSceneRoot = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _hasDestroyedBelow = false;
    bool _kept = false;
};

/// Destroys a node when the scope ends: a flying icon is gone even when its routine is stopped.
class [[nodiscard]] ScopedNode {
public:
    ScopedNode() = default;
    explicit ScopedNode(Node& node) : _node(node) {}
    ScopedNode(ScopedNode&& other) noexcept : _node(std::exchange(other._node, {})) {}
    ScopedNode& operator=(ScopedNode other) noexcept {
        std::swap(_node, other._node);
        return *this;
    }
    ~ScopedNode() {
        if (_node) _node->Destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_node); }
    Node& operator*() const { return *_node; }
    Node* operator->() const { return &*_node; }

private:
    Ref<Node> _node;
};

// For the many references that a scene may leave empty.

inline Ref<Node> NodeOf(const Ref<Component>& component) {
    return component ? &component->GetNode() : nullptr;
}

inline void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace Zarnel2::inline Engine
