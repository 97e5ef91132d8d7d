#include "UI/Counter/TrayAvailability.h"

#include "Engine/Core/Log.h"

namespace Zarnel2::UI {

void TrayAvailabilityUI::Item::Tint(Color color) const {
    if (image) image->color = color;
}

void TrayAvailabilityUI::OnCreate() {
    if (!flow) return OnMissingFlow();
    for (const Ref<UIDragIngredient>& drag : GetNode().GetAllInChildren<UIDragIngredient>()) {
        if (drag->kind == _kind) _items.push_back({drag, drag->GetNode().Get<Image>()});
    }
    WhileAlive(flow->OnChanged, [this] { Refresh(); });
}

// The flow asks in every frame, and an item is locked or freed only when that changes.
void TrayAvailabilityUI::Refresh() {
    if (!flow) return;
    for (Item& item : _items) {
        if (!item.drag) continue;
        const bool usable = IsUsable(item);
        if (std::exchange(item.usable, usable) != usable) Present(item, usable);
    }
}

void NoodleTrayAvailabilityUI::OnMissingFlow() const {
    Log::Error("NoodleTrayAvailabilityUI: missing flow");
}

bool NoodleTrayAvailabilityUI::IsUsable(const Item&) const {
    return flow->CanUseIngredients();
}

void NoodleTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    item.SetDraggable(usable);
    item.Tint(usable ? available : disabled);
}

void SeasoningTrayAvailabilityUI::OnMissingFlow() const {
    Log::Error("SeasoningTrayAvailabilityUI: missing flow");
}

bool SeasoningTrayAvailabilityUI::IsUsable(const Item& item) const {
    const std::string& id = item.drag->ingredientId;
    const bool inCup = id == flow->Cup().SeasoningLeft || id == flow->Cup().SeasoningRight;
    return flow->CanUseIngredients() && flow->HasAnyNoodlePlaced() && !inCup;
}

void SeasoningTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    item.SetDraggable(usable);
    item.Tint(usable ? available : disabled);
}

bool ToppingTrayAvailabilityUI::IsUsable(const Item&) const {
    return flow->CanUseIngredients() && flow->HasBothSeasoningsPlaced();
}

void ToppingTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    item.SetTouchable(usable);
    item.Tint(usable ? normal : locked);
}

void WrapperTrayAvailabilityUI::OnCreate() {
    TrayAvailabilityUI::OnCreate();
    if (flow) WhileAlive(flow->OnDebugLevelChanged, [this] { Refresh(); });
}

bool WrapperTrayAvailabilityUI::IsUsable(const Item&) const {
    return flow->CanUseIngredients() && flow->CurrentLevel() >= wrapperUnlockLevel;
}

void WrapperTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    item.SetDraggable(usable);
    item.SetTouchable(usable);
    item.Tint(usable ? normal : locked);
}

}  // namespace Zarnel2::UI
