// An item in a tray. While it is dragged a copy of it, the ghost, follows the finger; the item itself stays put.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::UI {

class UIDragIngredient : public Component, public DragHandler {
public:
    enum class IngredientKind { Noodle, Wrapper, Seasoning, Topping };

    std::string ingredientId;
    IngredientKind kind = IngredientKind::Noodle;
    Ref<Node> rootCanvas;
    /// The ghost's parent; the root canvas when unset.
    Ref<Node> dragLayer;
    /// Without one the drag cannot be seen, but works all the same.
    Template<Image> dragGhostTemplate;
    float snapBackDuration = 0.12f;

    static bool IsAnyDragged();

    /// A drop zone took the item: the ghost vanishes instead of flying back.
    void AcceptDrop() { Abandon(); }
    /// Another item has been picked up. The finger on this one can still drop it, unseen.
    void CancelDragFromExternal() { Abandon(); }
    void ForceCancelDragVisuals();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { UpdateGhostPosition(event); }
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDisable() override { Abandon(); }

    void Abandon();
    void StopBeingActive();
    /// Once the item is no longer in the hand.
    void CatchTouchesAgain();
    void SpawnGhost(const PointerEvent& event);
    void UpdateGhostPosition(const PointerEvent& event) const;
    Routine SnapBackAndDestroy(ScopedNode ghost) const;

    ScopedNode _ghost;
    Vec2 _startGhostLocalPos{0};
};

}  // namespace Zarnel2::UI
