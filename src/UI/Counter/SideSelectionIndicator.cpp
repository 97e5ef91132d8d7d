/*
 * Each change of the flow recolours both buttons and shows the highlight of the selected half. The
 * side seen last is remembered, so the pulse runs only on a real switch, although the rest is
 * applied on every refresh.
 */
#include "UI/Counter/SideSelectionIndicator.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {

using Domain::Side;

void SideSelectionIndicator::OnCreate() {
    if (!flow) return Log::Error("SideSelectionIndicator: missing OrderFlowController");
    WhileAlive(flow->OnChanged, [this] { Refresh(); });
}

void SideSelectionIndicator::Refresh() {
    if (!flow) return;
    const Side side = flow->CurrentSide();
    ShowHalf(leftButtonBg, leftCupHighlight, _leftImage, side == Side::Left);
    ShowHalf(rightButtonBg, rightCupHighlight, _rightImage, side == Side::Right);

    // On the first refresh there is no last side, so value_or yields the current one and nothing
    // pulses. Left to Right differs, and the right half pulses.
    if (std::exchange(_lastSide, side).value_or(side) == side) return;
    const PulseShape shape{tapFeedbackScale, tapFeedbackDuration, Ease::SmoothStep, Ease::SmoothStep};
    RestartRoutine(_tapFeedbackCo, Pulse(RootOf(side), Clock::Real, shape));
}

// The flow asks in every frame, and whatever else may have faded the highlight, it is shown in full.
void SideSelectionIndicator::ShowHalf(const Ref<Image>& buttonBg, const Ref<Node>& highlight, HighlightImage& image,
                                      bool selected) const {
    if (buttonBg) buttonBg->color = selected ? activeColor : inactiveColor;
    SetActive(highlight, selected);
    if (!highlight || !selected) return;
    highlight->alpha = 1;
    if (const Ref<Image> shown = image.Of(highlight)) shown->color.a = 1;
}

Ref<Image> SideSelectionIndicator::HighlightImage::Of(const Ref<Node>& shown) {
    // Looked up again when the highlight has been replaced or no image is held, so a highlight
    // without one is searched at each call.
    if (highlight != shown || !image) *this = {shown, shown->Get<Image>()};
    return image;
}

Ref<Node> SideSelectionIndicator::RootOf(Side side) const {
    if (side == Side::Left) return leftHalfRoot ? leftHalfRoot : leftCupHighlight;
    return rightHalfRoot ? rightHalfRoot : rightCupHighlight;
}

}  // namespace Zarnel2::UI
