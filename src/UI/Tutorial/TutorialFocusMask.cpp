/*
 * Runs one tutorial popup at a time. A popup call first clears the one before it through UseRow,
 * then sets the target, paints the dimming, starts the fade and ends in ShowContent, which adds
 * the message, the hand and the close action. While content is shown, OnLayout keeps it in place
 * and repaints the dimming when things have moved far enough. Presses come in through
 * OnPointerDown and OnUpdate, and both go to TryCloseByTapAt, which calls Hide.
 */
#include "UI/Tutorial/TutorialFocusMask.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Input.h"
#include "Engine/Scene/Motion.h"
#include "Engine/Services/Localization.h"

namespace Zarnel2::UI {
namespace {

/// A lit area reaches this far beyond its node.
constexpr float WindowMargin = 10;
/// A target may breathe and sway this much before the dimming is painted again.
constexpr float RepaintSlack = 8;

}  // namespace

void TutorialFocusMask::OnCreate() {
    WhileAlive(Localization::OnLocaleChanged(), [this] { TranslateMessage(); });
    if (!overlayRoot) overlayRoot = GetNode();
    if (!overlayImage) overlayImage = GetNode().Get<RawImage>();
    if (!overlayImage) return;
    // Popups change hitTarget, so the value from the setup is kept for Show and Hide to put back.
    _defaultOverlayRaycastTarget = overlayImage->hitTarget;
    // Once the Ref is empty, the filter counts every point as a hit.
    overlayImage->hitFilter = [self = Ref<TutorialFocusMask>(*this)](Vec2 point) {
        return !self || !self->LetsTouchThrough(point);
    };
}

// Hears the presses that the overlay lets through to what lies beneath it.
void TutorialFocusMask::OnUpdate() {
    const std::optional<Vec2> press = Input::PrimaryPress();
    if (press && IsPressForThePopup(Input::PrimaryPressTarget())) TryCloseByTapAt(*press);
}

// Customers walk, bubbles grow and screens turn while a popup is open.
void TutorialFocusMask::OnLayout() {
    if (!_contentShown || !overlayRoot) return;
    Survey(_surveyed);
    // The comparison is with the last painted state, not the last frame, so a slow drift adds up
    // until it passes 8. Content is placed from the painted hole, which keeps the hand and the
    // text in line with the opening on screen.
    if (!_surveyed.Resembles(_painted, RepaintSlack)) RefreshTexture();
    PlaceContent();
}

// Popups

void TutorialFocusMask::ShowWithContent(int step, std::string_view line1Key, std::string_view line2Key, Action onClose,
                                        bool tapToClose) {
    UseRow(step);
    ShowForStep(step, 0);
    if (QueryBringTargetAboveOverlay(step)) RaiseTargetCanvasAboveOverlay(TargetOf(step));
    ShowContent(line1Key, line2Key, std::move(onClose), tapToClose);
}

void TutorialFocusMask::ShowWithContentTarget(Ref<Node> focusTarget, std::string_view line1Key,
                                              std::string_view line2Key, Action onClose, float holeRadiusPixels,
                                              bool cutoutTopCenterOfTarget, int layoutSequentialStep, bool tapToClose) {
    if (!overlayRoot) return;
    // A negative step is stored as 0, which stands for no row. The caller's cutout flag counts
    // only in that case or for another step without a row.
    UseRow(std::max(0, layoutSequentialStep));
    const auto* row = TryGetStep(layoutSequentialStep);
    Show(focusTarget, holeRadiusPixels, row ? row->CutoutTopCenterOfTarget : cutoutTopCenterOfTarget);
    if (QueryBringTargetAboveOverlay(layoutSequentialStep)) RaiseTargetCanvasAboveOverlay(focusTarget);
    ShowContent(line1Key, line2Key, std::move(onClose), tapToClose);
}

void TutorialFocusMask::ShowTextOnlyContent(int step, std::string_view line1Key, std::string_view line2Key,
                                            Action onClose, Ref<Node> textAnchorOverride,
                                            bool suppressOverlayAndDimming, bool tapToClose) {
    if (!overlayRoot || !overlayImage) return;
    UseRow(step);
    const auto* row = TryGetStep(step);
    if (row ? row->PresentationMode == TutorialStepPresentationMode::TextOnlyNoDimming : suppressOverlayAndDimming) {
        _textOnly = true;
        _positionAnchorOverride = textAnchorOverride;
        // Without a target there is no cutout, so a popup that closes on a tap does so wherever
        // the tap lands.
        _lastFocusTarget = {};
        _lastHoleRadius = 0;
        overlayImage->hitTarget = tapToClose;
        FadeIn(false);
    } else {
        ShowForStep(step, 0);
    }
    ShowContent(line1Key, line2Key, std::move(onClose), tapToClose);
}

void TutorialFocusMask::Hide(bool instant) {
    _runtimeFallbackFocusWhenStepTargetEmpty = {};
    if (!overlayRoot) return;
    // Cleared before anything else happens, so if the same press is reported by both routes, the
    // second finds nothing to close.
    _tapToClose = false;
    // The action is taken out before it runs, so a call to Hide from within it doesn't run it
    // again.
    if (const Action onClose = std::exchange(_onClose, {})) onClose();
    HideContent();
    SetTextBackground(false);
    if (overlayImage) overlayImage->hitTarget = _defaultOverlayRaycastTarget;
    SetActive(NodeOf(circleHighlightImage), false);
    _fadeCo.Stop();
    if (!instant && fadeOutDuration > 0) _fadeCo = StartRoutine(FadeOut());
    // When no fade was started, because of `instant` or a duration of 0, the overlay goes at once.
    if (!_fadeCo.IsRunning()) Vanish();
}

void TutorialFocusMask::Discard(bool instant) {
    // Emptied first, because Hide runs whatever action is pending.
    _onClose = {};
    Hide(instant);
}

// Rows

const TutorialFocusStepSettings* TutorialFocusMask::TryGetStep(int step) const {
    // Steps 1 to 12 map to indices 0 to 11. Anything else gives null, which callers treat as
    // having no row.
    return step >= 1 && step <= RowCount ? &tutorialSteps[static_cast<std::size_t>(step - 1)] : nullptr;
}

// The fallback serves a row whose locator is unset or finds nothing. A step without a row has no
// target at all.
Ref<Node> TutorialFocusMask::TargetOf(int step) const {
    const auto* row = TryGetStep(step);
    if (!row) return {};
    const Ref<Node> own = row->FocusTarget ? row->FocusTarget() : Ref<Node>();
    return own ? own : _runtimeFallbackFocusWhenStepTargetEmpty;
}

void TutorialFocusMask::UseRow(int step) {
    // HideContent finds the illustration by the old number, so it has to run before the number
    // changes.
    HideContent();
    _currentSequentialStep = step;
}

bool TutorialFocusMask::QueryShowHand(int step) const {
    // Without a row the hand is shown, whereas the queries below fall back to false or 0.
    return !TryGetStep(step) || TryGetStep(step)->ShowHand;
}

bool TutorialFocusMask::QueryBringTargetAboveOverlay(int step) const {
    return TryGetStep(step) && TryGetStep(step)->BringCupCanvasAboveOverlay;
}

bool TutorialFocusMask::QueryCutoutTopCenter(int step) const {
    return TryGetStep(step) && TryGetStep(step)->CutoutTopCenterOfTarget;
}

bool TutorialFocusMask::QueryDismissOnAnyTap(int step) const {
    return TryGetStep(step) && TryGetStep(step)->DismissOnAnyTap;
}

float TutorialFocusMask::QueryExtraTextOffsetY(int step) const {
    return TryGetStep(step) ? TryGetStep(step)->ExtraTextOffsetYPixels : 0;
}

// The dimming

void TutorialFocusMask::Show(Ref<Node> focusTarget, float holeRadiusPixels, bool cutoutTopCenterOfTarget) {
    if (!overlayRoot || !overlayImage) return;
    _textOnly = false;
    _positionAnchorOverride = {};
    _cutoutUseTopCenterOfTarget = cutoutTopCenterOfTarget;
    overlayImage->hitTarget = _defaultOverlayRaycastTarget;
    SetTarget(focusTarget, holeRadiusPixels);
    FadeIn(true);
}

void TutorialFocusMask::ShowForStep(int step, float holeRadiusPixels) {
    const auto* row = TryGetStep(step);
    // The row's radius goes before the caller's. If neither is above 0, SetTarget derives one.
    const float radius = row && row->HoleRadiusPixels > 0 ? row->HoleRadiusPixels : holeRadiusPixels;
    Show(TargetOf(step), radius, QueryCutoutTopCenter(step));
}

// Moves the opening without a fade and leaves the message, the row and the close action as they
// are.
void TutorialFocusMask::SetFocus(Ref<Node> focusTarget, float holeRadiusPixels) {
    _textOnly = false;
    SetTarget(focusTarget, holeRadiusPixels > 0 ? holeRadiusPixels : defaultHoleRadiusPixels);
    RefreshTexture();
}

void TutorialFocusMask::RefreshFocusNow() {
    if (HasCutout()) RefreshTexture();
}

Vec2 TutorialFocusMask::GetCutoutCenterWorld() const {
    return overlayRoot ? overlayRoot->ToWorld().Point(GetCutoutCenterLocal()) : Vec2{0};
}

void TutorialFocusMask::SetTarget(Ref<Node> focusTarget, float holeRadiusPixels) {
    const Vec2 size = focusTarget ? focusTarget->LocalRect().Size() : Vec2{0};
    // A target of 300 x 200 gives 300 / 2 * 1.35 = 202.5. One of 100 x 100 gives only 67.5, so the
    // default of 120 holds.
    const float derived = std::max(defaultHoleRadiusPixels, std::max(size.x, size.y) / 2 * radiusScaleFromTarget);
    _lastFocusTarget = focusTarget;
    _lastHoleRadius = holeRadiusPixels > 0 ? holeRadiusPixels : derived;
}

// Overwrites every field of the given object, so nothing of an earlier survey remains. Clearing
// the vector keeps its storage for the next frame. The caller must have checked overlayRoot.
void TutorialFocusMask::Survey(Dimming& dimming) const {
    const auto localRectOf = [&](const Node& node) {
        const Rect world = node.WorldRect();
        return Rect{overlayRoot->WorldToLocal(world.min), overlayRoot->WorldToLocal(world.max)};
    };
    dimming.size = overlayRoot->LocalRect().Size();
    // A text-only popup paints a fully clear texture, so the overlay can be active without
    // dimming.
    dimming.color = _textOnly ? Color::Clear() : overlayColor;
    dimming.feather = cutoutEdgeFeatherPixels;
    dimming.hole.reset();
    dimming.windows.clear();
    if (_lastFocusTarget) {
        const Vec2 place{0.5f, _cutoutUseTopCenterOfTarget ? 1 : 0.5f};
        dimming.hole = Circle{localRectOf(*_lastFocusTarget).PointAt(place), _lastHoleRadius};
    }
    const auto* row = TryGetStep(_currentSequentialStep);
    if (!row) return;
    for (const Locator& locate : row->KeptLit) {
        const Ref<Node> node = locate();
        if (!node || !node->IsActiveInHierarchy()) continue;
        const Rect rect = localRectOf(*node);
        dimming.windows.push_back({rect.min - WindowMargin, rect.max + WindowMargin});
    }
}

void TutorialFocusMask::RefreshTexture() {
    if (!overlayRoot || !overlayImage) return;
    // This has to come before the ring is placed, because Hole() reads the painted state.
    Survey(_painted);
    overlayImage->texture = _painter.Paint(_painted);
    if (!circleHighlightImage) return;
    Node& ring = circleHighlightImage->GetNode();
    ring.SetActive(HasCutout());
    ring.position = Hole().centre;
    ring.size = Vec2{2 * Hole().radius};
}

void TutorialFocusMask::FadeIn(bool catchTouches) {
    // Painted before the overlay is switched on, so that it doesn't come up with the last popup's
    // picture.
    RefreshTexture();
    SetTextBackground(_textOnly);
    overlayRoot->SetActive(true);
    overlayRoot->alpha = 0;
    overlayRoot->SetTouchable(catchTouches);
    RestartRoutine(_fadeCo, FadeTo(overlayRoot, 1, Clock::Real, fadeInDuration));
}

Routine TutorialFocusMask::FadeOut() {
    co_await FadeTo(overlayRoot, 0, Clock::Real, fadeOutDuration);
    Vanish();
}

void TutorialFocusMask::Vanish() {
    if (!overlayRoot) return;
    overlayRoot->alpha = 0;
    overlayRoot->SetTouchable(false);
    // When the overlay is this component's own node, switching it off would take the component
    // with it, so there it only turns transparent and untouchable.
    if (overlayRoot.Get() != &GetNode()) overlayRoot->SetActive(false);
}

// The content

void TutorialFocusMask::ShowContent(std::string_view line1Key, std::string_view line2Key, Action onClose,
                                    bool tapToClose) {
    _onClose = std::move(onClose);
    _tapToClose = tapToClose;
    _contentShown = true;
    _shownInFrame = Time::Frame();
    SetMessage(line1Key, line2Key);
    // The row set by UseRow decides on the hand, the illustration and the offsets, so UseRow must
    // have run by now.
    SetContentVisible(true, QueryShowHand(_currentSequentialStep));
    if (const auto* row = TryGetStep(_currentSequentialStep)) SetActive(row->Illustration, true);
    if (overlayRoot) PlaceContent();
}

void TutorialFocusMask::HideContent() {
    _contentShown = false;
    SetContentVisible(false, false);
    if (const auto* row = TryGetStep(_currentSequentialStep)) SetActive(row->Illustration, false);
    RestoreTargetCanvasSortOrder();
}

void TutorialFocusMask::PlaceContent() const {
    PositionContentAboveCutout(*overlayRoot, {.hole = Hole(),
                                              .showHand = QueryShowHand(_currentSequentialStep),
                                              .extraTextOffsetY = QueryExtraTextOffsetY(_currentSequentialStep),
                                              .textAnchor = _positionAnchorOverride,
                                              .anchorWithoutHand = canvasOwnerForBringAbove});
}

// Touches

// Holds through the fade-out too, so that the press which closes a popup can still end as a click.
bool TutorialFocusMask::LetsTouchThrough(Vec2 worldPoint) const {
    const auto* row = TryGetStep(_currentSequentialStep);
    // Without a row nothing is let through.
    return row && std::any_of(row->KeptTouchable.begin(), row->KeptTouchable.end(), [&](const Locator& locate) {
               const Ref<Node> node = locate();
               return node && node->WorldRect().Contains(worldPoint);
           });
}

// What is drawn in front of the popup takes its own presses: a screen over the shop, or the pause button. They are no
// answer to the lesson, whether the finger stays down for a frame or for many, and whatever the clock does meanwhile.
// Only the target that the popup lifts over its dimming is part of it.
bool TutorialFocusMask::IsPressForThePopup(const Ref<Node>& landedOn) const {
    if (!landedOn || !overlayRoot) return true;
    if (landedOn->IsSelfOrDescendantOf(*overlayRoot)) return true;
    // A lifted target may sort above the overlay, where the comparison below would turn its
    // presses away.
    if (_targetCanvasRaised && landedOn->IsSelfOrDescendantOf(*_targetCanvasRaised)) return true;
    // Equal orders still count as the popup's. Only what sorts higher keeps its press to itself.
    return Canvas::SortingOrderOf(*landedOn) <= Canvas::SortingOrderOf(*overlayRoot);
}

TutorialTapToCloseMode TutorialFocusMask::TapToCloseMode() const {
    if (!_tapToClose) return TutorialTapToCloseMode::None;
    // Without a cutout there is no highlight to hit, so any place will do.
    const bool anywhere = QueryDismissOnAnyTap(_currentSequentialStep) || !HasCutout();
    return anywhere ? TutorialTapToCloseMode::Anywhere : TutorialTapToCloseMode::HighlightOnly;
}

void TutorialFocusMask::TryCloseByTapAt(Vec2 worldPoint) {
    const TutorialTapToCloseMode mode = TapToCloseMode();
    // The touch that brought a popup up must not take it away again.
    if (mode == TutorialTapToCloseMode::None || !overlayRoot || Time::Frame() == _shownInFrame) return;
    // Measured in the overlay's units against the painted hole, edge included. With the centre at
    // (0, 0) and a radius of 120, a tap at (72, 96) is exactly 120 away and still counts.
    const bool inHole = glm::distance(overlayRoot->WorldToLocal(worldPoint), Hole().centre) <= Hole().radius;
    if (mode == TutorialTapToCloseMode::Anywhere || inHole) Hide(false);
}

// Lifting

void TutorialFocusMask::RaiseTargetCanvasAboveOverlay(Ref<Node> target) {
    _targetCanvasRaised = canvasOwnerForBringAbove ? canvasOwnerForBringAbove : target;
    if (!_targetCanvasRaised) return;
    // Keeps the old order, which may be unset, while putting the raised one in place. An earlier
    // lift must have been undone by now, or its raised order would be kept as the original; UseRow
    // sees to that through HideContent.
    _targetCanvasOriginalSortOrder = std::exchange(_targetCanvasRaised->sortingOrder, targetCanvasSortOrderWhenRaised);
}

void TutorialFocusMask::RestoreTargetCanvasSortOrder() {
    // The reference is emptied as it is read, so further calls do nothing. That lets Hide, UseRow
    // and OnDestroy each call this without checking for a lift.
    if (const Ref<Node> raised = std::exchange(_targetCanvasRaised, {})) {
        // The flag chooses between leaving the node with no order of its own and giving back the
        // one kept at the lift.
        raised->sortingOrder = clearNestedCanvasOverrideOnRestore ? std::nullopt : _targetCanvasOriginalSortOrder;
    }
}

}  // namespace Zarnel2::UI
