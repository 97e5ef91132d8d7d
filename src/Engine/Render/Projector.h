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
        /// Whether `other` shows what it showed, or stands where it stood: then it is the same item, changed.
        bool Becomes(const DrawItem& other) const;
    };

    /// For an item that is not as the next of the last frame's was: the slot of the one that it follows, or a free one.
    /// The last frame's items come in their order, so those that it passes have gone.
    std::size_t SlotFor(const DrawItem& item, bool& isAsItWas);
    void Free(std::size_t fromLast, std::size_t toLast);
    void Project(const DrawItem& item, const Transform& worldToScreen, Vec2 screenSize, std::size_t slot);
    /// Notes `key` for the next frame, and says whether the last frame noted it too.
    bool Recurs(std::uint64_t key);
    const Shape& AsItWas(Projection& projection, const Subject::Content& content);
    void Compare(Projection& projection);
    const Shape& AtRest(Projection& projection);

    Transform _worldToScreen;  // of the last frame
    Vec2 _screenSize{0};
    std::vector<Projection> _projections;         // by slot
    std::vector<std::size_t> _slots, _lastSlots;  // of this frame's items and the last frame's, in their order
    std::size_t _nextLast = 0;                    // the first of `_lastSlots` that no item has followed or passed
    std::vector<std::size_t> _freeSlots;
    std::vector<Shape> _shapes;
    std::vector<std::uint64_t> _keys;
    KeySet _lastKeys;
};

}  // namespace Zarnel2::inline Engine
