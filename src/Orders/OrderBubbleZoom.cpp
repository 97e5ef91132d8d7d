/*
 * Eases the scale of the content towards a goal, frame by frame. `Enlarge`, `SetDesiredScale` and
 * taps set the goal and the sorting order, and `OnUpdate` then moves the content, while
 * `ResetZoom` and `OnDisable` place it at once. Placement goes through `PlaceContent`, which
 * counts from the position recorded before the first move, so offsets do not add up.
 */
#include "Orders/OrderBubbleZoom.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Time.h"

namespace Zarnel2::UI {
namespace {

/// Shared by all bubbles. It starts over before it reaches the layers that lie over the shop.
struct BubbleSortingOrders {
    static constexpr int Highest = 32000;

    // With `first` at 100, a `top` of 0 gives 100, 100 gives 101, and 32000 gives 100 again.
    int Next(int first) { return top = top < first || top >= Highest ? first : top + 1; }

    int top = 0;
};

}  // namespace

void OrderBubbleZoom::Enlarge() {
    if (ZoomAllowed) SetDesiredScale(clickZoomScale);
}

void OrderBubbleZoom::ResetZoom() {
    _desiredScale = 1;
    _contentOffset = Vec2{0};
    if (zoomContent) PlaceContent(1);
    UpdateSorting();
}

void OrderBubbleZoom::SetDesiredScale(float scale) {
    _desiredScale = std::max(minScale, std::min(scale, maxScale));
    UpdateSorting();
}

void OrderBubbleZoom::OnPointerClick(const PointerEvent&) {
    if (const auto action = OnClicked) action();  // a copy, because the action may bind another
    if (ZoomAllowed && !SuppressToggleOnClick) ToggleZoom();
}

void OrderBubbleZoom::OnUpdate() {
    if (!zoomContent || IsAtRest()) return;
    const float step = ApproachFraction(smooth, Time::Delta(Clock::Real));
    // Closing in by a fraction of the way stalls a few floats short of the goal, and never comes to rest there.
    const float scale = Lerp(zoomContent->scale, _desiredScale, step);
    PlaceContent(std::abs(scale - _desiredScale) < Arrived ? _desiredScale : scale);
    // Needed after each placement, since `PlaceContent` puts the content back at its rest position
    // and so undoes the last shift.
    if (IsZoomed(zoomContent->scale)) KeepOnScreen();
}

void OrderBubbleZoom::OnDisable() {
    if (zoomContent && zoomContent->scale != _desiredScale) PlaceContent(_desiredScale);
}

bool OrderBubbleZoom::IsAtRest() const {
    // A zoomed goal never counts as rest, because the content must be kept on the screen anew each
    // frame.
    return _originalAnchoredPos && !IsZoomed(_desiredScale) && zoomContent->scale == _desiredScale &&
           zoomContent->position == *_originalAnchoredPos + _contentOffset;
}

void OrderBubbleZoom::ToggleZoom() {
    // Goes by the scale now showing, not by the goal: at 1.03 a tap enlarges, at 1.2 it returns to
    // 1.
    SetDesiredScale(std::abs(CurrentScale() - 1) < NearlyAtRest ? clickZoomScale : 1);
}

void OrderBubbleZoom::UpdateSorting() {
    const bool zoomed = IsZoomed(_desiredScale);
    // Acts on a change alone, so setting another zoomed scale does not use up a new sorting order.
    if (std::exchange(_sortingOverridden, zoomed) == zoomed || !zoomContent) return;
    if (zoomed) {
        BringBubbleCanvasToFront();
    } else {
        zoomContent->sortingOrder.reset();
    }
}

void OrderBubbleZoom::BringBubbleCanvasToFront() const {
    if (zoomContent) zoomContent->sortingOrder = Globals::Get<BubbleSortingOrders>().Next(zoomSortingOrder);
}

void OrderBubbleZoom::PlaceContent(float scale) {
    if (!_originalAnchoredPos) _originalAnchoredPos = zoomContent->position;
    zoomContent->scale = scale;
    zoomContent->position = *_originalAnchoredPos + _contentOffset;
}

void OrderBubbleZoom::KeepOnScreen() const {
    zoomContent->KeepWithin(Canvas::GetViewport().Visible());
}

}  // namespace Zarnel2::UI
