// The places on the cup that take a dragged ingredient. Each takes one kind and passes over the others, so the zones
// of all four kinds can share a node without shadowing one another.
#pragma once

#include "Runtime/Flow/OrderFlowController.h"
#include "UI/Counter/UIDragIngredient.h"

namespace Zarnel2::UI {

class IngredientDropZoneBase : public Component, public DropHandler {
public:
    using Kind = UIDragIngredient::IngredientKind;

    Ref<Runtime::OrderFlowController> flow;

    void OnDrop(const PointerEvent& event) override;

private:
    virtual Kind AcceptedKind() const = 0;
    /// False sends the item flying back.
    virtual bool TryAcceptDrop(const UIDragIngredient& drag) = 0;
};

class UINoodleDropZone : public IngredientDropZoneBase {
public:
    Domain::Side side = Domain::Side::Left;

private:
    Kind AcceptedKind() const override { return Kind::Noodle; }
    bool TryAcceptDrop(const UIDragIngredient& drag) override;
};

class UISeasoningDropZone : public IngredientDropZoneBase {
public:
    Domain::Side side = Domain::Side::Left;

private:
    Kind AcceptedKind() const override { return Kind::Seasoning; }
    bool TryAcceptDrop(const UIDragIngredient& drag) override;
};

class UIToppingSlotDropZone : public IngredientDropZoneBase {
public:
    int slotIndex = 0;

private:
    Kind AcceptedKind() const override { return Kind::Topping; }
    bool TryAcceptDrop(const UIDragIngredient& drag) override;
};

class UIWrapperDropZone : public IngredientDropZoneBase {
    Kind AcceptedKind() const override { return Kind::Wrapper; }
    bool TryAcceptDrop(const UIDragIngredient& drag) override;
};

}  // namespace Zarnel2::UI
