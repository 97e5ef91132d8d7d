/*
 * Clicks only choose a desired scale, and OnUpdate moves the content towards it frame by frame.
 * Zooming in steers its centre to the middle of the viewport; zooming out steers it back to the
 * captured rest position. While an unlock plays, presses and clicks are ignored.
 */
#include "UI/Shop/MemoryWallZoom.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Core/Time.h"

namespace Zarnel2::UI {

void MemoryWallZoom::OnCreate() {
    if (!zoomContent) zoomContent = GetNode();
    if (!wallView) wallView = GetNode().GetInParents<MemoryWallView>();
    if (!wallView) wallView = GetNode().GetInChildren<MemoryWallView>();
    CaptureRestLayout();
}

// It may have been destroyed since, or a scene may have named one that is gone.
bool MemoryWallZoom::HasContent() {
    if (!zoomContent) SetEnabled(false);
    return static_cast<bool>(zoomContent);
}

void MemoryWallZoom::OnEnable() {
    // The present scale becomes the goal, so enabling does not start a zoom by itself.
    if (HasContent()) SetDesiredScale(zoomContent->scale);
}

void MemoryWallZoom::CaptureRestLayout() {
    if (HasContent()) _restAnchoredPos = zoomContent->position;
}

void MemoryWallZoom::ResetZoom() {
    if (!HasContent()) return;
    _desiredScale = zoomContent->scale = minScale;
    zoomContent->position = _restAnchoredPos;
    zoomContent->sortingOrder.reset();
}

void MemoryWallZoom::OnPointerDown(const PointerEvent&) {
    // Raised at the press, ahead of the click. If no click follows, the next settled update clears
    // the order again.
    if (AcceptsInput() && IsNearRestScale()) zoomContent->sortingOrder = zoomSortingOrder;
}

void MemoryWallZoom::OnPointerClick(const PointerEvent&) {
    // With the defaults, a tap at 1.03 zooms in, and one at 1.2 goes back.
    if (AcceptsInput()) SetDesiredScale(IsNearRestScale() ? zoomedScale : minScale);
}

void MemoryWallZoom::OnUpdate() {
    if (!HasContent()) return;
    Node& content = *zoomContent;
    const float step = ApproachFraction(smooth, Time::Delta(Clock::Real));
    content.scale = Lerp(content.scale, _desiredScale, step);

    Vec2 goal = _restAnchoredPos;
    if (IsZoomingIn()) {
        // Measured anew in each frame, because the rectangle changes with the scale.
        const Vec2 wayToCentre = Canvas::GetViewport().Visible().Centre() - content.WorldRect().Centre();
        goal = content.PositionAt(content.WorldPosition() + wayToCentre);
    }
    content.position = Lerp(content.position, goal, step);

    // Easing by fractions only creeps up on the goal, so close enough counts as settled and
    // ResetZoom snaps the rest.
    const bool settled =
        content.scale <= minScale + Unseen && glm::distance(content.position, _restAnchoredPos) <= 0.5f;
    if (IsZoomingIn() || !settled) {
        content.sortingOrder = zoomSortingOrder;
    } else {
        ResetZoom();
    }
}

}  // namespace Zarnel2::UI
