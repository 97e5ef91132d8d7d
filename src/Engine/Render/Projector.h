// Lays each frame's draw items out on the screen, and tells those at rest from those in motion.
//
// What is at rest is moved onto whole pixels, to be crisp. What moves is not, or it would creep in steps.
#pragma once

#include <span>

#include "Engine/Render/KeySet.h"
#include "Engine/Render/Shape.h"

namespace Zarnel2::inline Engine {

class Projector {
public:
    /// Leaves out what cannot be seen. The shapes hold until the next call.
    std::span<const Shape> Project(const DrawList& list);

private:
    /// Notes `key` for the next frame, and says whether the last frame noted it too.
    bool Recurs(std::uint64_t key);
    void Compare(Shape& shape);

    std::vector<Shape> _shapes;
    std::vector<std::uint64_t> _keys;
    KeySet _lastKeys;
};

}  // namespace Zarnel2::inline Engine
