/*
 * Listens for the flow's irreversible wrong verdicts while enabled and turns the reason into a
 * visual hint. Most reasons flash images found by path below the cup's root, while wrong toppings
 * go to the cup's own ghost animation when it can show them.
 */
#include "UI/Counter/IrreversibleWrongFeedbackUI.h"

namespace Zarnel2::UI {

using Domain::EvalResult;
using Domain::WrongReason;

void IrreversibleWrongFeedbackUI::OnEnable() {
    if (!flow) return;
    WhileEnabled(flow->OnIrreversibleWrong, [this](const EvalResult& result) { FlashIncorrectElement(result); });
}

void IrreversibleWrongFeedbackUI::FlashIncorrectElement(const EvalResult& result) const {
    switch (result.Reason) {
        case WrongReason::WrongNoodle: return FlashBothHalves("Noodle");
        case WrongReason::WrongSeasoning: return FlashBothHalves("Seasoning");
        case WrongReason::WrongTopping: return ShowWrongToppings(result);
        case WrongReason::WrapperNotSelected: return FlashPath("Wrapper");
        case WrongReason::None: return;
    }
}

void IrreversibleWrongFeedbackUI::ShowWrongToppings(const EvalResult& result) const {
    // One filled slot is enough for the ghost; with both empty there is nothing for it to show, so
    // the topping layers flash instead.
    if (cupVisual && !(result.ToppingFeedbackSlot1.empty() && result.ToppingFeedbackSlot2.empty())) {
        return cupVisual->PlayToppingWrongFeedback(result.ToppingFeedbackSlot1, result.ToppingFeedbackSlot2);
    }
    FlashBothHalves("Topping1");
    FlashBothHalves("Topping2");
}

// The verdict does not say which half was at fault.
void IrreversibleWrongFeedbackUI::FlashBothHalves(const std::string& layer) const {
    // "Noodle" becomes "LeftPart/Noodle" and "RightPart/Noodle".
    FlashPath("LeftPart/" + layer);
    FlashPath("RightPart/" + layer);
}

void IrreversibleWrongFeedbackUI::FlashPath(std::string_view path) const {
    if (!cupRoot || !flasher) return;
    // A path that finds no node is skipped silently.
    if (Node* layer = cupRoot->Find(path)) flasher->Flash(layer->GetInChildren<Image>());
}

}  // namespace Zarnel2::UI
