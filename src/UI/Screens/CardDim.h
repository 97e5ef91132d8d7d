// Dims and shields what lies behind a card. Of several open cards only the front one dims, or the shop would go black.
#pragma once

#include "Engine/Canvas/Image.h"

namespace Zarnel2::UI {

/// Sits on a child of the node that is shown and hidden. Cards lie over one another in the order of the tree.
class CardDim : public Wash {
public:
    CardDim() { hitTarget = true; }

    void Draw(DrawItem item, DrawList& list) const override;

private:
    void OnCreate() override;

    bool IsShown() const { return IsLive() && GetNode().Parent()->alpha > 0; }

    std::vector<Ref<CardDim>> _inFront;
};

}  // namespace Zarnel2::UI
