// The tutorial's popup: it dims the screen around a target, shows a hint, and closes on a tap. It runs on real time.
#pragma once

#include <array>

#include "Engine/Canvas/Pointer.h"
#include "UI/Tutorial/FocusContent.h"
#include "UI/Tutorial/TutorialFocusStepSettings.h"

namespace Zarnel2::UI {

enum class TutorialTapToCloseMode { None, HighlightOnly, Anywhere };

/// A `step` here is a row of `tutorialSteps`, counted from 1. A new popup replaces the one on screen, whose close
/// action then never runs.
class TutorialFocusMask : public Component, public PointerDownHandler, public FocusContent {
public:
    using Action = std::function<void()>;
    static constexpr int RowCount = 12;

    /// Covers the screen, with its pivot in the centre. This component's node when unset.
    Ref<Node> overlayRoot;
    /// The one on this component's node when unset.
    Ref<RawImage> overlayImage;
    Color overlayColor{0, 0, 0, 0.75f};
    float defaultHoleRadiusPixels = 120;
    float cutoutEdgeFeatherPixels = 6;
    float radiusScaleFromTarget = 1.35f;
    Ref<Image> circleHighlightImage;
    std::array<TutorialFocusStepSettings, RowCount> tutorialSteps;
    /// When set, this is lifted instead of the target.
    Ref<Node> canvasOwnerForBringAbove;
    int targetCanvasSortOrderWhenRaised = 100;
    bool clearNestedCanvasOverrideOnRestore = true;
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.15f;

    // Popups. The second key and the close action may be empty.

    void ShowWithContent(int step, std::string_view line1Key, std::string_view line2Key, Action onClose,
                         bool tapToClose);
    void ShowWithContentTarget(Ref<Node> focusTarget, std::string_view line1Key, std::string_view line2Key,
                               Action onClose, float holeRadiusPixels, bool cutoutTopCenterOfTarget,
                               int layoutSequentialStep, bool tapToClose);
    /// The row decides whether the screen is dimmed after all; `suppressOverlayAndDimming` does when there is none.
    void ShowTextOnlyContent(int step, std::string_view line1Key, std::string_view line2Key, Action onClose,
                             Ref<Node> textAnchorOverride, bool suppressOverlayAndDimming, bool tapToClose);
    /// Runs the pending close action.
    void Hide(bool instant);
    /// Takes the popup away as if it had never been shown: its close action does not run.
    void Discard(bool instant);

    // The dimming and its hole alone. A radius of 0 or less is derived from the target's size.

    void Show(Ref<Node> focusTarget, float holeRadiusPixels, bool cutoutTopCenterOfTarget);
    void ShowForStep(int step, float holeRadiusPixels);
    /// Here a radius of 0 or less is the default one.
    void SetFocus(Ref<Node> focusTarget, float holeRadiusPixels);
    void RefreshFocusNow();
    /// Stands in for a row's missing target until the next hide.
    void SetRuntimeStepTargetFallback(Ref<Node> slotOrNull) { _runtimeFallbackFocusWhenStepTargetEmpty = slotOrNull; }

    bool HasCutout() const { return static_cast<bool>(_lastFocusTarget); }
    Vec2 GetCutoutCenterLocal() const { return Hole().centre; }
    Vec2 GetCutoutCenterWorld() const;
    /// The row whose text is on screen, or 0.
    int ShownStep() const { return _contentShown ? _currentSequentialStep : 0; }

    bool QueryShowHand(int step) const;
    bool QueryBringTargetAboveOverlay(int step) const;
    bool QueryCutoutTopCenter(int step) const;
    bool QueryDismissOnAnyTap(int step) const;
    float QueryExtraTextOffsetY(int step) const;

    void OnPointerDown(const PointerEvent& event) override { TryCloseByTapAt(event.position); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLayout() override;
    void OnDestroy() override { RestoreTargetCanvasSortOrder(); }

    const TutorialFocusStepSettings* TryGetStep(int step) const;
    Ref<Node> TargetOf(int step) const;
    void UseRow(int step);

    void SetTarget(Ref<Node> focusTarget, float holeRadiusPixels);
    Circle Hole() const { return _painted.hole.value_or(Circle{Vec2{0}, _lastHoleRadius}); }
    void Survey(Dimming& dimming) const;
    void RefreshTexture();
    void FadeIn(bool catchTouches);
    Routine FadeOut();
    void Vanish();

    void ShowContent(std::string_view line1Key, std::string_view line2Key, Action onClose, bool tapToClose);
    void HideContent();
    void PlaceContent() const;

    bool LetsTouchThrough(Vec2 worldPoint) const;
    bool IsPressForThePopup(const Ref<Node>& landedOn) const;
    TutorialTapToCloseMode TapToCloseMode() const;
    void TryCloseByTapAt(Vec2 worldPoint);

    void RaiseTargetCanvasAboveOverlay(Ref<Node> target);
    void RestoreTargetCanvasSortOrder();

    int _currentSequentialStep = 0;
    Ref<Node> _runtimeFallbackFocusWhenStepTargetEmpty;
    Ref<Node> _lastFocusTarget;
    float _lastHoleRadius = 120;
    bool _cutoutUseTopCenterOfTarget = false;
    bool _textOnly = false;
    Ref<Node> _positionAnchorOverride;

    DimmingPainter _painter;
    Dimming _painted, _surveyed;
    RoutineHandle _fadeCo;

    bool _contentShown = false;
    std::uint64_t _shownInFrame = 0;
    bool _tapToClose = false;
    Action _onClose;
    bool _defaultOverlayRaycastTarget = true;

    Ref<Node> _targetCanvasRaised;
    std::optional<int> _targetCanvasOriginalSortOrder;
};

}  // namespace Zarnel2::UI
