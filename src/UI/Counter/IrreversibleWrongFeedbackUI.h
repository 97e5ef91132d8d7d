// Shows the player what was wrong with a cup that they served.
#pragma once

#include "UI/Counter/CupVisualView.h"
#include "UI/Effects/UIFlashPulse.h"

namespace Zarnel2::UI {

class IrreversibleWrongFeedbackUI : public Component {
public:
    Ref<Runtime::OrderFlowController> flow;
    /// Has "Wrapper", "LeftPart" and "RightPart" below it; each part has "Noodle", "Seasoning", "Topping1" and
    /// "Topping2".
    Ref<Node> cupRoot;
    Ref<UIFlashPulse> flasher;
    Ref<CupVisualView> cupVisual;

private:
    void OnEnable() override;

    void FlashIncorrectElement(const Domain::EvalResult& result) const;
    void ShowWrongToppings(const Domain::EvalResult& result) const;
    void FlashBothHalves(const std::string& layer) const;
    void FlashPath(std::string_view path) const;
};

}  // namespace Zarnel2::UI
