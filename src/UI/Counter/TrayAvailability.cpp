/*
 * A tray collects its items once, on creation, and refreshes whenever the flow reports a change. A
 * refresh first compares the flow with the last reading and stops if they match; otherwise the
 * subclass judges each item by the new reading, and only items whose verdict differs are presented
 * again.
 */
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
    if (!flow || !ReadFlow()) return;
    for (Item& item : _items) {
        if (!item.drag) continue;
        const bool usable = IsUsable(item, _reading);
        // The stored verdict starts empty, which equals neither true nor false, so the first pass
        // presents every item that still has its drag.
        if (std::exchange(item.usable, usable) != usable) Present(item, usable);
    }
}

bool TrayAvailabilityUI::ReadFlow() {
    // The first reading counts as a change even if the flow matches the defaults; otherwise the
    // items would never get their first look.
    bool changed = !std::exchange(_hasRead, true);
    const auto take = [&changed](auto& field, const auto& value) {
        if (field == value) return;
        field = value;
        changed = true;
    };
    // Every field is taken, even after one has changed, so the reading is never half old.
    take(_reading.canUse, flow->CanUseIngredients());
    take(_reading.hasNoodle, flow->HasAnyNoodlePlaced());
    take(_reading.hasBothSeasonings, flow->HasBothSeasoningsPlaced());
    take(_reading.level, flow->CurrentLevel());
    take(_reading.seasoningLeft, flow->Cup().SeasoningLeft);
    take(_reading.seasoningRight, flow->Cup().SeasoningRight);
    return changed;
}

void NoodleTrayAvailabilityUI::OnMissingFlow() const {
    Log::Error("NoodleTrayAvailabilityUI: missing flow");
}

bool NoodleTrayAvailabilityUI::IsUsable(const Item&, const FlowReading& reading) const {
    return reading.canUse;
}

void NoodleTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    item.SetDraggable(usable);
    item.Tint(usable ? available : disabled);
}

void SeasoningTrayAvailabilityUI::OnMissingFlow() const {
    Log::Error("SeasoningTrayAvailabilityUI: missing flow");
}

bool SeasoningTrayAvailabilityUI::IsUsable(const Item& item, const FlowReading& reading) const {
    const std::string& id = item.drag->ingredientId;
    // A seasoning in either half locks its item for both.
    const bool inCup = id == reading.seasoningLeft || id == reading.seasoningRight;
    return reading.canUse && reading.hasNoodle && !inCup;
}

void SeasoningTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    item.SetDraggable(usable);
    item.Tint(usable ? available : disabled);
}

bool ToppingTrayAvailabilityUI::IsUsable(const Item&, const FlowReading& reading) const {
    return reading.canUse && reading.hasBothSeasonings;
}

void ToppingTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    // Unlike the other trays, this one leaves the drag component enabled, so locking does not
    // cancel a drag through it.
    item.SetTouchable(usable);
    item.Tint(usable ? normal : locked);
}

void WrapperTrayAvailabilityUI::OnCreate() {
    TrayAvailabilityUI::OnCreate();
    if (flow) WhileAlive(flow->OnDebugLevelChanged, [this] { Refresh(); });
}

bool WrapperTrayAvailabilityUI::IsUsable(const Item&, const FlowReading& reading) const {
    // The unlock level itself counts: with 8, level 7 is locked and level 8 is usable.
    return reading.canUse && reading.level >= wrapperUnlockLevel;
}

void WrapperTrayAvailabilityUI::Present(const Item& item, bool usable) const {
    item.SetDraggable(usable);
    item.SetTouchable(usable);
    item.Tint(usable ? normal : locked);
}

}  // namespace Zarnel2::UI
