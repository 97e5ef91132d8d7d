// The tree of nodes that the game is made of, from its building to its end.
#pragma once

#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

class Scene : public Ambient<Scene> {
public:
    /// Adds the scene's nodes to `root`, which covers the screen. Nothing wakes until it returns.
    using Builder = std::function<void(Node& root)>;

    Scene();
    ~Scene();

    static Node& Root() { return Current()._root; }

    /// `T` may be an interface. A search walks the whole tree: keep the result.
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        return Root().GetInChildren<T>(search);
    }
    template <class T>
    static void FindIfUnset(Ref<T>& reference, Search search = Search::ActiveOnly) {
        if (!reference) reference = Find<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Root().GetAllInChildren<T>(search);
    }

    /// Destroys all but the kept nodes at once, and builds the scene again at the end of the frame.
    static void Reload();

    void Load(Builder builder);
    /// Deletes what was destroyed, and carries out a reload.
    void EndFrame();

private:
    void Build();

    Node _root{"Root"};
    Builder _builder;
    bool _reloadRequested = false;
};

}  // namespace Zarnel2::inline Engine
