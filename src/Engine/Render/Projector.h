// Lays each frame's draw items out on the screen, and tells those at rest from those in motion.
//
// What is at rest is moved onto whole pixels, to be crisp. What moves is not, or it would creep in steps.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Engine/Render/KeySet.h"
#include "Engine/Render/Shape.h"

namespace Zarnel2::inline Engine {

class Projector {
public:
    /// Leaves out what cannot be seen. The shapes hold until the next call.
    std::span<const Shape> Project(const DrawList& list);

private:
    /// What an item came to in the last frame. Most items are as they were, and so is all that is worked out from them.
    struct Projection {
        std::optional<DrawItem> item;
        std::uint64_t subjectId = 0;
        std::optional<Shape> shape;           // before it is compared with the last frame, if it was on the screen
        std::array<std::uint64_t, 3> keys{};  // its subject, its size, and its size and place
        std::optional<Shape> atRest;          // the shape moved onto whole pixels, once it has been

        bool IsOf(const DrawItem& other) const;
    };

    void Project(const DrawItem& item, const Transform& worldToScreen, Vec2 screenSize, Projection& into);
    /// Notes `key` for the next frame, and says whether the last frame noted it too.
    bool Recurs(std::uint64_t key);
    const Shape& AsItWas(Projection& projection, const Subject::Content& content);
    void Compare(Projection& projection);
    const Shape& AtRest(Projection& projection);

    Transform _worldToScreen;  // of the last frame
    Vec2 _screenSize{0};
    std::vector<Projection> _projections;  // of the last frame's items, in their order
    std::vector<Shape> _shapes;
    std::vector<std::uint64_t> _keys;
    KeySet _lastKeys;
};

}  // namespace Zarnel2::inline Engine
