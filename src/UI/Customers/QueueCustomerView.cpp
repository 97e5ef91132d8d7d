/*
 * Adds to the common customer view what a queue slot needs: a bubble that depends on the token, a
 * patience text and fill, and a zoom on selection.
 */
#include "UI/Customers/QueueCustomerView.h"

#include "Engine/Core/ShortText.h"

namespace Zarnel2::UI {

void QueueCustomerView::Show(TokenState token, const Sprite* look, const Sprite* highlight,
                             const Domain::OrderBubbleData& bubble, Vec2 bubbleOffset, int arrowIndex, bool resetZoom) {
    Appear(look, highlight, bubbleOffset);
    if (resetZoom) ResetBubbleZoom();
    HidePatience();
    if (token != TokenState::NoToken) return ShowOrderBubble(bubble, arrowIndex);
    HideOrderBubble();
    if (orderBubbleView) orderBubbleView->SetArrow(-1);
}

void QueueCustomerView::DrawPatience(int pp, int max) {
    CustomerView::DrawPatience(pp, max);
    if (patienceFill) {
        const float ratio = Clamp01(PatienceRatio(pp, max));
        // Without a bubble view to give the colour, it runs from red to green: a ratio of 0.25
        // gives 0.75 red and 0.25 green.
        if (!orderBubbleView) patienceFill->color = {1 - ratio, ratio, 0, 1};
        if (patienceFill->fillAmount) patienceFill->fillAmount = ratio;
    }
    if (patienceText) patienceText->SetText(FractionText(pp, max));
}

void QueueCustomerView::SetPatienceVisible(bool visible) {
    CustomerView::SetPatienceVisible(visible);
    if (!patienceSlider) SetActive(NodeOf(patienceFill), visible);
}

void QueueCustomerView::SetSelected(bool selected) {
    // Read before the base call, which switches the highlight on. Afterwards a customer who was
    // selected already would look the same as a new one.
    const bool wasOff = !customerHighlight || !customerHighlight->IsActiveSelf();
    CustomerView::SetSelected(selected);
    if (selected && wasOff) EnlargeBubble();
}

}  // namespace Zarnel2::UI
