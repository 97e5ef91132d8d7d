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

void TrayAvailabilityUI::Refresh() {
    for (const Item& item : _items) {
        if (flow && item.drag) Present(item);
    }
}

void NoodleTrayAvailabilityUI::OnMissingFlow() const {
    Log::Error("NoodleTrayAvailabilityUI: missing flow");
}

void NoodleTrayAvailabilityUI::Present(const Item& item) const {
    const bool usable = flow->CanUseIngredients();
    item.SetDraggable(usable);
    item.Tint(usable ? available : disabled);
}

void SeasoningTrayAvailabilityUI::OnMissingFlow() const {
    Log::Error("SeasoningTrayAvailabilityUI: missing flow");
}

void SeasoningTrayAvailabilityUI::Present(const Item& item) const {
    const std::string& id = item.drag->ingredientId;
    const bool inCup = id == flow->Cup().SeasoningLeft || id == flow->Cup().SeasoningRight;
    const bool usable = flow->CanUseIngredients() && flow->HasAnyNoodlePlaced() && !inCup;
    item.SetDraggable(usable);
    item.Tint(usable ? available : disabled);
}

void ToppingTrayAvailabilityUI::Present(const Item& item) const {
    const bool usable = flow->CanUseIngredients() && flow->HasBothSeasoningsPlaced();
    item.SetTouchable(usable);
    item.Tint(usable ? normal : locked);
}

void WrapperTrayAvailabilityUI::OnCreate() {
    TrayAvailabilityUI::OnCreate();
    if (flow) WhileAlive(flow->OnDebugLevelChanged, [this] { Refresh(); });
}

void WrapperTrayAvailabilityUI::Present(const Item& item) const {
    const bool usable = flow->CanUseIngredients() && flow->CurrentLevel() >= wrapperUnlockLevel;
    item.SetDraggable(usable);
    item.SetTouchable(usable);
    item.Tint(usable ? normal : locked);
}

}  // namespace Zarnel2::UI
