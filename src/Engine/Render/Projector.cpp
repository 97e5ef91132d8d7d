#include "Engine/Render/Projector.h"

#include <glm/common.hpp>

#include "Engine/Render/Hasher.h"

namespace Zarnel2::inline Engine {
namespace {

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
    for (const DrawItem& item : list.items) {
        const std::optional<Shape> shape = ShapeOf(item, worldToScreen);
        if (shape && IsOnScreen(*shape, list.viewport.pixels)) Compare(_shapes.emplace_back(*shape));
    }
    _lastKeys.Assign(_keys);  // now, so that the table grows in the frame that has more keys, if any
    return _shapes;
}

bool Projector::Recurs(std::uint64_t key) {
    _keys.push_back(key);
    return _lastKeys.Contains(key);
}

// Size and place are compared whatever the subject, so a face that blinks does not count as having moved.
void Projector::Compare(Shape& shape) {
    const Transform& pose = shape.toScreen;
    // Turning something jiggles the last digits of its size.
    const Vec2 size = glm::round(shape.subjectSize * 1024.0f);
    Hasher hasher;
    shape.isNew = !Recurs(shape.subject.Id());
    shape.isResizing = !Recurs(hasher.Add({size.x, size.y}).Result());
    const bool isAtRest = Recurs(hasher.Add({pose.origin.x, pose.origin.y}).Result());
    if (isAtRest && pose.x.y == 0) Snap(shape);
}

}  // namespace Zarnel2::inline Engine
