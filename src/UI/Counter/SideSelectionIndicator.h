// Shows which half of the cup is selected, and pulses a half as it becomes so.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {

class SideSelectionIndicator : public Component {
public:
    Ref<Runtime::OrderFlowController> flow;
    Ref<Image> leftButtonBg, rightButtonBg;
    Ref<Node> leftCupHighlight, rightCupHighlight;
    /// What the pulse scales; the highlight when unset.
    Ref<Node> leftHalfRoot, rightHalfRoot;
    float tapFeedbackScale = 1.1f;
    float tapFeedbackDuration = 0.2f;
    Color activeColor;
    Color inactiveColor{1, 1, 1, 0.45f};

    void Refresh();

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    /// A highlight's image, looked up once for each highlight that it is asked about.
    struct HighlightImage {
        Ref<Node> highlight;
        Ref<Image> image;

        Ref<Image> Of(const Ref<Node>& shown);
    };

    void ShowHalf(const Ref<Image>& buttonBg, const Ref<Node>& highlight, HighlightImage& image, bool selected) const;
    Ref<Node> RootOf(Domain::Side side) const;

    HighlightImage _leftImage, _rightImage;
    std::optional<Domain::Side> _lastSide;
    RoutineHandle _tapFeedbackCo;
};

}  // namespace Zarnel2::UI
