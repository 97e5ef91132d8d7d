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
    _current.push_back({shape.subject.Id(), shape.Bounds(), picture});
    _last.reserve(_current.capacity());  // now, so that the next frame has no need to
}

const Picture* Understudies::StandIn(const Shape& shape, std::span<const Shape> frame, const Atlas& atlas) {
    for (Appearance& old : _last) {
        const auto isStillThere = [&](const Shape& other) {
            return other.subject.Id() == old.subjectId && IsSamePlace(old.bounds, other.Bounds());
        };
        if (!IsSamePlace(old.bounds, shape.Bounds()) || atlas.IsLost(old.picture.place)) continue;
        if (std::any_of(frame.begin(), frame.end(), isStillThere)) continue;
        _current.push_back({old.subjectId, shape.Bounds(), old.picture});
        old.bounds = {};  // so that layers which change together each get their own
        return &old.picture;
    }
    return nullptr;
}

}  // namespace Zarnel2::inline Engine
