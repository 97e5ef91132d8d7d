// The cup on the counter, and the rules of what may go into it.
#pragma once

#include "Domain/CupAssemblyState.h"
#include "Runtime/Flow/OrderFlowPorts.h"
#include "Runtime/Flow/ServedOrder.h"

namespace Zarnel2::Runtime {

class CupAssembly {
public:
    CupAssembly(OrderFlowPorts& ports, ServedOrder& served) : _ports(ports), _served(served) {}

    const Domain::CupAssemblyState& State() const { return _cup; }
    Domain::Side CurrentSide() const { return _side; }
    bool BrothRevealed() const { return _brothRevealed; }

    bool HasNoodle(Domain::Side side) const { return !_cup.Noodle(side).empty(); }
    bool HasBothNoodles() const { return HasNoodle(Domain::Side::Left) && HasNoodle(Domain::Side::Right); }
    bool HasBothSeasonings() const { return !_cup.SeasoningLeft.empty() && !_cup.SeasoningRight.empty(); }
    bool CanCommit() const { return HasBothNoodles() && HasBothSeasonings(); }

    // The player's moves, which raise `OnChanged`.
    void Select(Domain::Side side);
    void SetNoodle(Domain::Side side, std::string_view id);
    bool CanPlaceSeasoning(std::string_view id, Domain::Side side);
    void SetSeasoning(Domain::Side side, std::string_view id);
    void ToggleTopping(std::string_view id);
    bool TryApplyToppingToSlot(int slotIndex, std::string_view id);
    void SetWrapper(std::string_view id);
    void TipOut();

    // The flow's own, which raise nothing.
    void RevealBroth() { _brothRevealed = true; }
    /// No contents, broth, lid or steam.
    void Empty();
    /// Empty, with the left half selected.
    void Reset();

private:
    void Place(ServedOrder::Ingredient kind, std::string& place, std::string_view id);
    void PlayIngredientPlacedDing() const;

    OrderFlowPorts& _ports;
    ServedOrder& _served;
    Domain::CupAssemblyState _cup;
    Domain::Side _side = Domain::Side::Left;
    bool _brothRevealed = false;
};

}  // namespace Zarnel2::Runtime
