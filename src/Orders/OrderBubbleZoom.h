// Enlarges an order bubble, keeps it on the screen, and brings the one touched last in front of all the others.
#pragma once

#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::UI {

class OrderBubbleZoom : public Component, public PointerDownHandler, public ClickHandler {
public:
    /// What is scaled and moved.
    Ref<Node> zoomContent;
    float minScale = 1;
    float maxScale = 1.8f;
    float clickZoomScale = 1.35f;
    /// Per second; at 0 or less the scale jumps.
    float smooth = 5;
    /// The first sorting order that is handed out.
    int zoomSortingOrder = 100;

    /// Called on every tap.
    std::function<void()> OnClicked;
    bool ZoomAllowed = true;
    bool SuppressToggleOnClick = false;

    void Enlarge();
    /// Back to rest at once, which also drops the content offset.
    void ResetZoom();
    void SetContentOffset(Vec2 offset) { _contentOffset = offset; }
    void SetDesiredScale(float scale);

    void OnPointerDown(const PointerEvent&) override { BringBubbleCanvasToFront(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { _desiredScale = CurrentScale(); }
    /// A zoom that hiding the bubble cuts short ends where it was going.
    void OnDisable() override;
    void OnUpdate() override;

    // Differences of scale: one that counts as none, one that cannot be seen, and one at which a tap still finds the
    // bubble at rest.
    static constexpr float Arrived = 0.0001f, Unseen = 0.01f, NearlyAtRest = 0.05f;

    float CurrentScale() const { return zoomContent ? zoomContent->scale : 1; }
    /// Where it rests, unzoomed, so that a frame would change nothing.
    bool IsAtRest() const;
    bool IsZoomed(float scale) const { return scale > minScale + Unseen; }
    void ToggleZoom();
    void UpdateSorting();
    void BringBubbleCanvasToFront() const;
    void PlaceContent(float scale);
    void KeepOnScreen() const;

    float _desiredScale = 1;
    bool _sortingOverridden = false;
    std::optional<Vec2> _originalAnchoredPos;  // taken before the content is first moved
    Vec2 _contentOffset{0};
};

}  // namespace Zarnel2::UI
