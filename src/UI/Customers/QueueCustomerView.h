// The customer in one slot of the queue.
#pragma once

#include "UI/Customers/CustomerView.h"

namespace Zarnel2::UI {

class QueueCustomerView : public CustomerView {
public:
    using TokenState = Domain::TokenState;

    Ref<Label> patienceText;

    Ref<Node> CharacterTransform() const { return CharacterRect(); }

    /// A customer without a token has no bubble. The patience bar stays hidden until `UpdatePatience`.
    void Show(TokenState token, const Sprite* look, const Sprite* highlight, const Domain::OrderBubbleData& bubble,
              Vec2 bubbleOffset, int arrowIndex, bool resetZoom);

    void SetPatienceVisible(bool visible) override;
    /// The bubble grows as the customer becomes selected.
    void SetSelected(bool selected) override;

protected:
    void DrawPatience(int pp, int max) override;
};

}  // namespace Zarnel2::UI
