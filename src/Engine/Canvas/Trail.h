// The nodes that a walk of the tree came to in the last frame, by which this frame's walk fetches them ahead of need.
//
// A frame begins with cold caches, and a walk would spend most of its time waiting for one node after another. What the
// trail points at may be gone by now: it is never read, and prefetching it does no harm.
#pragma once

#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

class Trail {
public:
    void BeginWalk() { _next = 0; }
    void Reach(const Node& node);

private:
    struct Step {
        const void* node = nullptr;
        const void* graphic = nullptr;
        const void* children = nullptr;
    };

    std::vector<Step> _steps;  // this frame's up to `_next`, and the last frame's from there on
    std::size_t _next = 0;
};

}  // namespace Zarnel2::inline Engine
