/*
 * Shows a customer with or without an order bubble, and switches the receipt and the patience bar
 * to match. The outline depends on a sprite and on the selection, so each setter stores its part
 * and then refreshes it.
 */
#include "UI/Customers/VendingCustomerView.h"

namespace Zarnel2::UI {

void VendingCustomerView::Show(const Sprite* look, const Sprite* highlight, const Domain::OrderBubbleData& bubble,
                               Vec2 bubbleOffset, int arrowIndex) {
    Appear(look, highlight, bubbleOffset);
    ResetBubbleZoom();
    ShowOrderBubble(bubble, arrowIndex);
    // Only makes the bar visible; its values come with `UpdatePatience`.
    SetPatienceVisible(true);
    SetReceiptVisible(true);
}

void VendingCustomerView::ShowWithoutBubble(const Sprite* look, const Sprite* highlight, Vec2 bubbleOffset) {
    Appear(look, highlight, bubbleOffset);
    ResetBubbleZoom();
    HideOrderBubble();
    HidePatience();
    SetReceiptVisible(false);
}

void VendingCustomerView::SetBubbleContentOffset(Vec2 offset) const {
    if (const Ref<OrderBubbleZoom> zoom = BubbleZoom()) zoom->SetContentOffset(offset);
}

void VendingCustomerView::SetBubbleZoomAllowed(bool allowed) const {
    if (const Ref<OrderBubbleZoom> zoom = BubbleZoom()) zoom->ZoomAllowed = allowed;
}

void VendingCustomerView::SetFlipX(bool faceLeft) const {
    if (customerImage) customerImage->mirrored = faceLeft;
}

// `Appear` calls this override too, so both ways of showing a customer bring the outline up to
// date.
void VendingCustomerView::SetHighlightSprite(const Sprite* sprite) {
    CustomerView::SetHighlightSprite(sprite);
    _portraitOutlineSprite = sprite;
    RefreshOutline();
}

void VendingCustomerView::SetSelected(bool selected) {
    CustomerView::SetSelected(selected);
    _portraitOutlineSelected = selected;
    RefreshOutline();
}

void VendingCustomerView::Clear() {
    SetReceiptVisible(false);
    // Cleared before the sprite, whose setter refreshes the outline and so finds the customer no
    // longer selected.
    _portraitOutlineSelected = false;
    SetHighlightSprite(nullptr);
    CustomerView::Clear();
}

}  // namespace Zarnel2::UI
