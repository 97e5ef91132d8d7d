/*
 * Shapes are matched with last frame's appearances by place. BeginFrame swaps the two lists, Note
 * fills the current one, and StandIn lends from the last.
 */
#include "Engine/Render/Understudies.h"

namespace Zarnel2::inline Engine {
namespace {

bool IsSamePlace(const Rect& a, const Rect& b) {
    const float tolerance = glm::length(a.Size()) * 0.1f;
    return glm::distance(a.min, b.min) <= tolerance && glm::distance(a.max, b.max) <= tolerance;
}

}  // namespace

void Understudies::BeginFrame() {
    std::swap(_current, _last);
    _current.clear();
}

void Understudies::Note(const Shape& shape, const Picture& picture) {
    _current.emplace_back(shape.subject.Id(), shape, picture);
    _last.reserve(_current.capacity());  // now, so that the next frame has no need to
}

const Picture* Understudies::StandIn(const Shape& shape, std::span<const Shape> frame, const Atlas& atlas) {
    for (Appearance& old : _last) {
        if (old.isTaken) continue;
        const Rect bounds = old.Bounds();
        const auto isStillThere = [&](const Shape& other) {
            return other.subject.Id() == old.subjectId && IsSamePlace(bounds, other.Bounds());
        };
        if (!IsSamePlace(bounds, shape.Bounds()) || atlas.IsLost(old.picture.place)) continue;
        if (std::any_of(frame.begin(), frame.end(), isStillThere)) continue;
        _current.emplace_back(old.subjectId, shape, old.picture);
        old.isTaken = true;
        // Points into _last, so it holds only until the next Note, which may reallocate that, or
        // BeginFrame.
        return &old.picture;
    }
    return nullptr;
}

}  // namespace Zarnel2::inline Engine
