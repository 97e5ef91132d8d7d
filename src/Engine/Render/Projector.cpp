#include "Engine/Render/Projector.h"

#include <glm/common.hpp>

#include "Engine/Render/Hasher.h"

namespace Zarnel2::inline Engine {
namespace {

/// How far an item is looked for among the last frame's, past those that have gone: as far as a bubble's worth.
constexpr std::size_t LookAhead = 32;

bool IsSliced(const Subject& subject) {
    const auto* draw = subject.As<SpriteDraw>();
    if (!draw) return false;
    const Insets& slices = draw->sprite->slices;
    return slices.left + slices.top + slices.right + slices.bottom > 0;
}

Vec2 SubjectSize(const Subject& subject, Vec2 size, float scale) {
    if (subject.IsTiled()) return subject.NativeSize() * scale;
    if (!IsSliced(subject)) return size;
    // Borders that do not fit shrink both ways alike, so that round corners stay round.
    const Insets& slices = subject.As<SpriteDraw>()->sprite->slices;
    const Vec2 room = size / Vec2{slices.left + slices.right, slices.top + slices.bottom};
    return subject.NativeSize() * std::min({scale, room.x, room.y});
}

std::optional<Shape> ShapeOf(const DrawItem& item, const Transform& worldToScreen) {
    const Subject subject(item.content);
    const Transform transform = worldToScreen * item.transform;
    const float scale = transform.Scale();
    const Rect rect{item.rect.min - subject.Overhang(), item.rect.max + subject.Overhang()};
    const Vec2 size = rect.Size() * scale;
    if (!(size.x > 0 && size.y > 0)) return std::nullopt;
    return Shape{.subject = subject,
                 .toScreen = {transform.x / scale, -transform.y / scale, transform.Point(rect.PointAt({0, 1}))},
                 .size = size,
                 .subjectSize = SubjectSize(subject, size, scale),
                 .color = Premultiplied(Pixel::From(item.color))};
}

bool IsOnScreen(const Shape& shape, Vec2 screenSize) {
    const Rect bounds = shape.Bounds();
    return bounds.max.x > 0 && bounds.max.y > 0 && bounds.min.x < screenSize.x && bounds.min.y < screenSize.y;
}

// Surfaces snap edge by edge, so that neighbours meet. A picture keeps one size wherever it stands.
void Snap(Shape& shape) {
    const Subject& subject = shape.subject;
    const bool isSurface = !subject.IsVector() || subject.IsTiled() || IsSliced(subject);
    Vec2& origin = shape.toScreen.origin;
    if (isSurface) {
        shape.size = glm::max(glm::abs(glm::round(shape.toScreen.Point(shape.size)) - glm::round(origin)), 1.0f);
    } else if (subject.As<SpriteDraw>()) {
        const Vec2 whole = glm::max(glm::round(shape.size), 1.0f);
        origin = shape.toScreen.Point((shape.size - whole) / 2.0f);
        shape.size = whole;
    }
    origin = glm::round(origin);
    shape.isSnapped = true;
}

}  // namespace

std::span<const Shape> Projector::Project(const DrawList& list) {
    _keys.clear();
    _shapes.clear();
    const float scale = list.viewport.PixelsPerUnit();
    const Transform worldToScreen{{scale, 0}, {0, -scale}, list.viewport.WorldToScreen(Vec2{0})};
    if (worldToScreen.x.x != _worldToScreen.x.x || worldToScreen.origin != _worldToScreen.origin ||
        list.viewport.pixels != _screenSize) {
        _projections.clear();
        _slots.clear();
        _freeSlots.clear();
    }
    _worldToScreen = worldToScreen;
    _screenSize = list.viewport.pixels;
    std::swap(_slots, _lastSlots);
    _slots.clear();
    _nextLast = 0;
    for (const DrawItem& item : list.items) {
        bool isAsItWas = _nextLast < _lastSlots.size() && _projections[_lastSlots[_nextLast]].IsOf(item);
        const std::size_t slot = isAsItWas ? _lastSlots[_nextLast++] : SlotFor(item, isAsItWas);
        _slots.push_back(slot);
        Projection& projection = _projections[slot];
        if (isAsItWas) {
            if (projection.shape) _shapes.push_back(AsItWas(projection, item.content));
            continue;
        }
        Project(item, worldToScreen, list.viewport.pixels, slot);
        if (projection.shape) Compare(projection);
    }
    Free(_nextLast, _lastSlots.size());
    // The two lists trade places in every frame: the one that is filled next grows in the frame in which this one did,
    // when more items came, and not in the next, when nothing may have changed.
    _lastSlots.reserve(_slots.capacity());
    _lastKeys.Assign(_keys);  // now, so that the table grows in the frame that has more keys, if any
    return _shapes;
}

// An item that is not as the next of the last frame's was has mostly changed where it stands. Those that have come find
// none to follow, and one that follows some that have gone looks a little way ahead for itself.
std::size_t Projector::SlotFor(const DrawItem& item, bool& isAsItWas) {
    if (_nextLast < _lastSlots.size()) {
        if (_projections[_lastSlots[_nextLast]].Becomes(item)) return _lastSlots[_nextLast++];
        const std::size_t end = std::min(_lastSlots.size(), _nextLast + LookAhead);
        for (std::size_t last = _nextLast + 1; last < end; ++last) {
            if (!_projections[_lastSlots[last]].IsOf(item)) continue;
            Free(_nextLast, last);
            _nextLast = last + 1;
            isAsItWas = true;
            return _lastSlots[last];
        }
    }
    if (_freeSlots.empty()) {
        _projections.emplace_back();
        return _projections.size() - 1;
    }
    const std::size_t slot = _freeSlots.back();
    _freeSlots.pop_back();
    return slot;
}

void Projector::Free(std::size_t fromLast, std::size_t toLast) {
    for (std::size_t last = fromLast; last < toLast; ++last) {
        _projections[_lastSlots[last]].item.reset();
        _freeSlots.push_back(_lastSlots[last]);
    }
}

// A text is known by its hash, since one may go and another with the same looks come in its place.
bool Projector::Projection::IsOf(const DrawItem& other) const {
    const auto isSameContent = [&](const auto& content) {
        using Kind = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<Kind, const MeasuredText*>) {
            return subjectId == Subject(content).Id();
        } else {
            return std::get<Kind>(item->content) == content;
        }
    };
    return item && item->content.index() == other.content.index() && std::visit(isSameContent, other.content) &&
           item->rect == other.rect && item->transform == other.transform && item->color == other.color;
}

bool Projector::Projection::Becomes(const DrawItem& other) const {
    return item && item->content.index() == other.content.index() &&
           (subjectId == Subject(other.content).Id() ||
            (item->rect == other.rect && item->transform == other.transform));
}

// Size and place are compared whatever the subject, so a face that blinks does not count as having moved.
void Projector::Project(const DrawItem& item, const Transform& worldToScreen, Vec2 screenSize, std::size_t slot) {
    Projection& into = _projections[slot];
    into.item = item;
    into.subjectId = Subject(item.content).Id();
    into.atRest.reset();
    into.shape = ShapeOf(item, worldToScreen);
    if (into.shape && !IsOnScreen(*into.shape, screenSize)) into.shape.reset();
    if (!into.shape) return;
    into.shape->slot = slot;

    const Transform& pose = into.shape->toScreen;
    // Turning something jiggles the last digits of its size.
    const Vec2 size = glm::round(into.shape->subjectSize * 1024.0f);
    Hasher hasher;
    into.keys = {into.subjectId, hasher.Add({size.x, size.y}).Result(),
                 hasher.Add({pose.origin.x, pose.origin.y}).Result()};
}

bool Projector::Recurs(std::uint64_t key) {
    _keys.push_back(key);
    return _lastKeys.Contains(key);
}

// An item that is as it was comes to the shape that it came to in the last frame, so its keys all recur. Its text may
// be another with the same looks, which is the one to keep.
const Shape& Projector::AsItWas(Projection& projection, const Subject::Content& content) {
    projection.item->content = content;
    projection.shape->subject = Subject(content);
    if (projection.atRest) projection.atRest->subject = Subject(content);
    _keys.insert(_keys.end(), projection.keys.begin(), projection.keys.end());
    return AtRest(projection);
}

void Projector::Compare(Projection& projection) {
    const bool isNew = !Recurs(projection.keys[0]);
    const bool isResizing = !Recurs(projection.keys[1]);
    Shape& shape = _shapes.emplace_back(Recurs(projection.keys[2]) ? AtRest(projection) : *projection.shape);
    shape.isNew = isNew;
    shape.isResizing = isResizing;
}

// What is upright is snapped once, for as long as it stays where it is.
const Shape& Projector::AtRest(Projection& projection) {
    if (projection.shape->toScreen.x.y != 0) return *projection.shape;
    if (!projection.atRest) Snap(projection.atRest.emplace(*projection.shape));
    return *projection.atRest;
}

}  // namespace Zarnel2::inline Engine
