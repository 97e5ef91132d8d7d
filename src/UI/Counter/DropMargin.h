// A hit area that is there only while an ingredient is being dragged, so that it catches a near miss but never steals
// a tap from what lies under it.
#pragma once

#include "UI/Counter/UIDragIngredient.h"

namespace Zarnel2::UI {

class DropMargin : public Component {
    void OnUpdate() override { GetNode().blocksHits = UIDragIngredient::IsAnyDragged(); }
};

}  // namespace Zarnel2::UI
