// Draws the cup on the counter from the flow's state: two halves, and the wrapper around both.
#pragma once

#include "Engine/Core/Guards.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "UI/Counter/CupHalf.h"

namespace Zarnel2::UI {

class CupVisualView : public Component, public CupLook {
public:
    Ref<Runtime::OrderFlowController> flow;
    CupHalf left{Domain::Side::Left, *this, *this};
    CupHalf right{Domain::Side::Right, *this, *this};
    /// Wears the wrapper, and its own first sprite when there is none.
    Ref<Image> topImage;
    Ref<Node> tutorialHighlightRect;

    void Refresh();
    /// Shows these toppings as a red ghost in their slots. An empty id leaves its slot as it is.
    void PlayToppingWrongFeedback(std::string_view feedbackSlot1, std::string_view feedbackSlot2);
    Node& GetTutorialHighlightRect() const { return tutorialHighlightRect ? *tutorialHighlightRect : GetNode(); }

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    void ShowWrapper(const std::string& id);
    Routine ToppingWrongFeedbackRoutine(const Sprite* slot1, const Sprite* slot2);
    Routine HauntToppings(const Sprite* slot1, const Sprite* slot2);

    /// What the layers show while `isCurrent`: nothing but `Refresh` has touched them since, and no pour or fade runs.
    struct Drawn {
        Domain::CupAssemblyState cup;
        bool brothRevealed = false;
        bool haunted = false;
        bool isCurrent = false;
    };

    bool Shows(const Domain::CupAssemblyState& cup, bool brothRevealed, bool haunted) const;

    Drawn _drawn;
    const Sprite* _originalTopSprite = nullptr;
    std::string _prevWrapper;
    RoutineHandle _wrapperPlacementHandle, _toppingWrongFeedbackHandle;
    Flag _toppingWrongFeedbackActive;
};

}  // namespace Zarnel2::UI
