/*
 * Keeps one seat's customer data and its view in step. Admit shows a newcomer who walks in,
 * SetState marks later stages, and RefreshSeatVisual redraws the customer once seated. TakeOver
 * moves only the data between seats, as each view belongs to its place.
 */
#include "Runtime/Customers/Bench/BenchSeat.h"

namespace Zarnel2::Runtime {

using Domain::CharacterEmotion;
using Domain::CharacterVariant;

BenchSeat::BenchSeat(const BenchSettings& settings, int index, UI::VendingCustomerView& view,
                     std::function<void()> onTap)
    : _settings(settings), _index(index), _view(view), _onTap(std::move(onTap)) {
    view.GetNode().name = "BenchSeat" + std::to_string(index);
    Clear();
}

// A seated customer can always be picked, even one whose tap was freed while it was served.
void BenchSeat::SetState(SeatState state) {
    _customer.state = state;
    _view->SetSelected(Is(SeatState::BeingServed));
    if (state == SeatState::Seated) _view->BindClick(_onTap);
}

void BenchSeat::Admit(SeatData customer) {
    // Stored first, because Look reads the character from it.
    _customer = std::move(customer);
    const UI::CharacterLook look = Look(CharacterVariant::Coin, CharacterEmotion::Happy);
    _view->ShowWithoutBubble(look.portrait, look.highlight, _settings.BubbleOffset(_index));
    _view->SetLook(look);
    _view->SetFlipX(false);
    _view->BindClick(_onTap);
    // Overrides whatever state the caller's data carried.
    SetState(SeatState::WalkingIn);
}

void BenchSeat::TakeOver(BenchSeat& other) {
    _customer = std::move(other._customer);
    // Needed after the move, which leaves the old state value behind: without it the other seat
    // would still count as occupied. This seat's view is not redrawn here.
    other.Clear();
}

void BenchSeat::Clear() {
    _customer = {};
    // The data is reset before this exit, so the seat reads as empty even when its view is gone.
    if (!_view) return;  // the scene is being taken down
    _view->BindClick(nullptr);
    _view->Clear();
}

UI::CharacterLook BenchSeat::Look(CharacterVariant variant, CharacterEmotion emotion) const {
    return _settings.LookOf(_customer.characterId, variant, emotion);
}

void BenchSeat::Pose(CharacterVariant variant, CharacterEmotion emotion) const {
    _view->SetLook(Look(variant, emotion));
}

// A served customer's tap is left free, so that a tap on its bubble zooms it.
void BenchSeat::RefreshSeatVisual() const {
    const UI::CharacterLook look = Look(CharacterVariant::Sitting, CharacterEmotion::Happy);
    _view->GetNode().position = Position();
    _view->SetFlipX(false);
    _view->Show(look.portrait, look.highlight, _customer.bubble, _settings.BubbleOffset(_index), _index);
    _view->SetSelected(Is(SeatState::BeingServed));
    _view->BindClick(Is(SeatState::BeingServed) ? nullptr : _onTap);
    UpdateSeatPatience();
}

void BenchSeat::UpdateSeatPatience() const {
    // While the customer is served, the seat's own patience is out of date, since the flow's is
    // the one that runs.
    const PatienceSystem& shown = Is(SeatState::BeingServed) ? _settings.flow->Patience() : _customer.patience;
    _settings.ShowPatience(*_view, _customer.characterId, CharacterVariant::Sitting, shown.PP(), shown.MaxPP());
}

// The state is not checked here, so the caller must leave out a seat that is being served.
bool BenchSeat::TickPatience(bool hadInput) {
    _customer.patience.Tick(Time::Delta(Clock::Game), hadInput);
    return _customer.patience.HasRunOut();
}

}  // namespace Zarnel2::Runtime
