/*
 * The base class makes the checks that the zones share, and each zone then passes the ingredient
 * on to the flow in its own way.
 */
#include "UI/Counter/DropZones.h"

namespace Zarnel2::UI {

void IngredientDropZoneBase::OnDrop(const PointerEvent& event) {
    if (!flow || !flow->CanUseIngredients() || !event.dragged) return;
    const Ref<UIDragIngredient> item = event.dragged->Get<UIDragIngredient>();
    // Accepting removes the ghost, so that the end of the drag finds none to fly back.
    if (item && item->kind == AcceptedKind() && TryAcceptDrop(*item)) item->AcceptDrop();
}

bool UINoodleDropZone::TryAcceptDrop(const UIDragIngredient& drag) {
    flow->SetNoodleToSide(side, drag.ingredientId);
    return true;
}

bool UISeasoningDropZone::TryAcceptDrop(const UIDragIngredient& drag) {
    // Asked before anything is set, so a refused seasoning leaves the cup as it was.
    if (!flow->CanPlaceSeasoning(drag.ingredientId, side)) return false;
    flow->SetSeasoningToSide(side, drag.ingredientId);
    return true;
}

bool UIToppingSlotDropZone::TryAcceptDrop(const UIDragIngredient& drag) {
    return flow->TryApplyToppingToSlot(slotIndex, drag.ingredientId);
}

bool UIWrapperDropZone::TryAcceptDrop(const UIDragIngredient& drag) {
    flow->SetWrapper(drag.ingredientId);
    return true;
}

}  // namespace Zarnel2::UI
