/*
 * Records each node as a walk reaches it, and prefetches what the last frame's walk met twelve
 * steps further on.
 */
#include "Engine/Canvas/Trail.h"

namespace Zarnel2::inline Engine {

void Trail::Reach(const Node& node) {
    constexpr std::size_t Lead = 12, CacheLine = 64;
    if (_next + Lead < _steps.size()) {
        const Step& ahead = _steps[_next + Lead];
        for (std::size_t at = 0; at < sizeof(Node); at += CacheLine) {
            __builtin_prefetch(static_cast<const char*>(ahead.node) + at);
            if (ahead.graphic) __builtin_prefetch(static_cast<const char*>(ahead.graphic) + at);
        }
        __builtin_prefetch(ahead.children);
    }
    if (_next == _steps.size()) _steps.emplace_back();
    // Overwrites last frame's step; a shorter walk leaves the older ones beyond it in place.
    _steps[_next++] = {&node, node.IsActiveInHierarchy() ? node.GetGraphic() : nullptr, node.Children().data()};
}

}  // namespace Zarnel2::inline Engine
