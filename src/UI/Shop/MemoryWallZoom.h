// A tap brings the memory wall to the middle of the screen for a closer look, and another puts it back.
#pragma once

#include "Engine/Canvas/Pointer.h"
#include "UI/Shop/MemoryWallView.h"

namespace Zarnel2::UI {

class MemoryWallZoom : public Component, public PointerDownHandler, public ClickHandler {
public:
    /// When unset, the component's own node.
    Ref<Node> zoomContent;
    /// When unset, the nearest one.
    Ref<MemoryWallView> wallView;

    float minScale = 1;
    float maxScale = 1.8f;
    float zoomedScale = 1.35f;
    /// How fast it closes in on its goal, per second. At 0 it jumps.
    float smooth = 5;
    int zoomSortingOrder = 80;

    void ResetZoom();
    void CaptureRestLayout();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    /// Without its content the zoom switches itself off.
    bool HasContent();

    // Differences of scale: one that cannot be seen, and one at which a tap still finds the wall at rest.
    static constexpr float Unseen = 0.01f, NearlyAtRest = 0.05f;

    bool AcceptsInput() { return HasContent() && (!wallView || !wallView->IsPlayingUnlockAnimation()); }
    bool IsNearRestScale() const { return std::abs(zoomContent->scale - minScale) < NearlyAtRest; }
    bool IsZoomingIn() const { return _desiredScale > minScale + Unseen; }
    void SetDesiredScale(float scale) { _desiredScale = std::clamp(scale, minScale, std::max(minScale, maxScale)); }

    float _desiredScale = 1;
    Vec2 _restAnchoredPos{0};
};

}  // namespace Zarnel2::UI
