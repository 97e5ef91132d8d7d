// One seat of the bench: who holds it, and the view that shows them. The view stays when its customer moves on.
#pragma once

#include "Runtime/Customers/Bench/BenchSettings.h"

namespace Zarnel2::Runtime {

enum class SeatState { Empty, WalkingIn, Seated, BeingServed, Leaving };

struct SeatData {
    SeatState state = SeatState::Empty;
    std::string characterId;
    Domain::Order order;
    Domain::OrderBubbleData bubble;
    /// It stands still while the order is being served, which has a patience of its own.
    PatienceSystem patience;
};

class BenchSeat {
public:
    BenchSeat(const BenchSettings& settings, int index, UI::VendingCustomerView& view, std::function<void()> onTap);

    int Index() const { return _index; }
    Vec2 Position() const { return _settings.seatStartPosition + _settings.seatSpacing * static_cast<float>(_index); }
    UI::VendingCustomerView& View() const { return *_view; }
    const SeatData& Customer() const { return _customer; }

    bool Is(SeatState state) const { return _customer.state == state; }
    bool IsOccupied() const { return !Is(SeatState::Empty); }
    bool IsSitting() const { return Is(SeatState::Seated) || Is(SeatState::BeingServed); }
    /// The customer is highlighted for as long as the state is `BeingServed`.
    void SetState(SeatState state);

    /// Shows a newcomer, coin in hand, who has yet to walk in.
    void Admit(SeatData customer);
    /// Moves the other seat's customer here.
    void TakeOver(BenchSeat& other);
    void Clear();

    UI::CharacterLook Look(Domain::CharacterVariant variant, Domain::CharacterEmotion emotion) const;
    void Pose(Domain::CharacterVariant variant, Domain::CharacterEmotion emotion) const;
    /// Draws a sitting customer afresh.
    void RefreshSeatVisual() const;
    /// Shows the flow's patience while the customer is served, and the seat's own otherwise.
    void UpdateSeatPatience() const;
    /// True when the patience has run out.
    bool TickPatience(bool hadInput);

private:
    const BenchSettings& _settings;
    int _index;
    Ref<UI::VendingCustomerView> _view;
    std::function<void()> _onTap;
    SeatData _customer;
};

}  // namespace Zarnel2::Runtime
