/*
 * Shows a randomly picked, localised line in the colour of success or failure. `Show` sets the
 * timer, and `OnUpdate` runs it down and then calls `Hide`.
 */
#include "UI/Customers/ExpressionBubbleView.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Localization.h"
#include "Orders/OrderBubbleView.h"

namespace Zarnel2::UI {

void ExpressionBubbleView::Show(bool success, int arrowIndex) {
    GetNode().SetActive(true);
    ShowOnlyArrow(arrowPointers, arrowIndex);
    if (reactionText) {
        reactionText->color = success ? SuccessTextColor : FailureTextColor;
        reactionText->SetText(PickLocalizedReaction(success));
    }
    _showing = true;
    // A call while the bubble is still up starts the full time again, so a new line is not cut
    // short by the old one's timer.
    _timer = displayDuration;
}

void ExpressionBubbleView::Hide() {
    _showing = false;
    GetNode().SetActive(false);
}

void ExpressionBubbleView::OnUpdate() {
    if (!_showing) return;
    _timer -= Time::Delta(Clock::Game);
    if (_timer <= 0) Hide();
}

std::string_view ExpressionBubbleView::PickLocalizedReaction(bool success) {
    return Localization::Get(Random::OneOf(success ? PositiveKeys : NegativeKeys));
}

}  // namespace Zarnel2::UI
