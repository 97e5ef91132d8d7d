// The customer of one seat on the vending bench.
#pragma once

#include "UI/Customers/CustomerView.h"

namespace Zarnel2::UI {

class VendingCustomerView : public CustomerView {
public:
    /// Held while seated.
    Ref<Node> receiptObject;

    /// A seated customer, with bubble, patience bar and receipt.
    void Show(const Sprite* look, const Sprite* highlight, const Domain::OrderBubbleData& bubble, Vec2 bubbleOffset,
              int arrowIndex);
    /// A customer who is walking in, with none of the three.
    void ShowWithoutBubble(const Sprite* look, const Sprite* highlight, Vec2 bubbleOffset);
    using CustomerView::ShowOrderBubble;

    void SetBubbleContentOffset(Vec2 offset) const;
    void SetBubbleZoomAllowed(bool allowed) const;
    void SetReceiptVisible(bool visible) const { SetActive(receiptObject, visible); }
    void SetFlipX(bool faceLeft) const;

    // The outline shows only while the customer is selected and the pose has one.
    void SetHighlightSprite(const Sprite* sprite) override;
    void SetSelected(bool selected) override;
    void Clear() override;

private:
    void RefreshOutline() const { SetActive(customerHighlight, _portraitOutlineSelected && _portraitOutlineSprite); }

    const Sprite* _portraitOutlineSprite = nullptr;
    bool _portraitOutlineSelected = false;
};

}  // namespace Zarnel2::UI
