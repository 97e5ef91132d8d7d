// What dims the shop behind a card or a popup. Of several that are open only the front one dims, or it would go black.
#pragma once

#include "Engine/Canvas/Image.h"

namespace Zarnel2::UI {

class CardDim;

/// The cards that can open over a graphic. They lie over one another in the order of the tree.
class CardsInFront {
public:
    CardsInFront() = default;
    explicit CardsInFront(const Graphic& graphic);

    bool IsAnyOpen() const;

private:
    std::vector<Ref<CardDim>> _dims;
};

/// A graphic that is not drawn while a card is open in front of it.
template <class Picture>
class YieldingDim : public Picture {
public:
    void Draw(const DrawItem& placed, DrawList& list) const override {
        if (!_cards.IsAnyOpen()) Picture::Draw(placed, list);
    }

private:
    void OnCreate() override { _cards = CardsInFront(*this); }

    CardsInFront _cards;
};

/// Also shields what lies behind its card. It sits on a child of the node that is shown and hidden.
class CardDim : public YieldingDim<Wash> {
public:
    CardDim() { hitTarget = true; }

    bool IsShown() const { return IsLive() && GetNode().Parent()->alpha > 0; }
};

}  // namespace Zarnel2::UI
