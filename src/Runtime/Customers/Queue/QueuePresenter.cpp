/*
 * Copies the state of customers onto their views. ApplySlot redraws a waiting customer in full and
 * ends with the patience when there is an order, or with a happy pose when there is none. Being
 * served decides both the selection and whose patience is shown.
 */
#include "Runtime/Customers/Queue/QueuePresenter.h"

namespace Zarnel2::Runtime {

using Domain::CharacterEmotion;
using Domain::CharacterVariant;
using Domain::TokenState;

CharacterVariant QueuePresenter::GetVariantFromToken(TokenState token) {
    if (token == TokenState::NoToken) return CharacterVariant::Idle;
    return token == TokenState::Coin ? CharacterVariant::Coin : CharacterVariant::Receipt;
}

void QueuePresenter::ApplySlot(QueueCustomer& customer) const {
    if (!customer.IsWaiting()) return;
    UI::QueueCustomerView& view = *customer.view;
    const int slot = _line.SlotOf(customer);
    const bool served = _line.IsServed(customer);

    const AtRest fade(view, view.GetNode().alpha);  // `Show` would cut a step-in short
    view.Show(customer.token, nullptr, nullptr, customer.bubble, _settings.BubbleOffset(slot), slot, !served);
    if (!served && view.BubbleRoot()) view.BubbleRoot()->scale = 1;
    view.SetSelected(served);

    if (customer.order) {
        // The slot is looked up at the moment of the tap, because the customer may have moved up
        // since. Bound in slot 2 and tapped in slot 1, it reports 1. Removing the customer from
        // the line unbinds the click, so the handler does not outlive it.
        view.BindClick([this, who = Ref<QueueCustomer>(customer)] { _onTap(_line.SlotOf(*who)); });
        ShowPatience(customer);
    } else {
        Pose(customer, GetVariantFromToken(customer.token), CharacterEmotion::Happy);
    }
}

void QueuePresenter::ApplyAllVisuals() const {
    for (const auto& customer : _line.Customers()) ApplySlot(*customer);
}

void QueuePresenter::UpdateSelectionVisuals() const {
    for (const auto& customer : _line.Customers()) customer->view->SetSelected(_line.IsServed(*customer));
}

void QueuePresenter::ShowPatience(const QueueCustomer& customer) const {
    const PatienceSystem& patience = _line.IsServed(customer) ? _settings.flow->Patience() : customer.patience;
    // A running patience counts as at least 1 long. Without one, both numbers are the full
    // patience, so the bar is full.
    const int max = patience.IsActive() ? std::max(1, patience.MaxPP()) : FullPatience();
    const int pp = patience.IsActive() ? patience.PP() : max;
    _settings.ShowPatience(*customer.view, customer.characterId, GetVariantFromToken(customer.token), pp, max);
}

void QueuePresenter::Pose(const QueueCustomer& customer, CharacterVariant variant, CharacterEmotion mood) const {
    customer.view->SetLook(_settings.LookOf(customer.characterId, variant, mood));
}

void QueuePresenter::ShowContentment(const QueueCustomer& customer) const {
    Pose(customer, CharacterVariant::Idle, CharacterEmotion::Happy);
}

// Scales by level exactly as CreateSlotPatience does, so a full bar means the same with or without
// a running patience.
int QueuePresenter::FullPatience() const {
    constexpr int WithoutConfig = 100;
    return _settings.config ? _settings.config->ScalePatience(_settings.config->ppMax, _settings.Level())
                            : WithoutConfig;
}

}  // namespace Zarnel2::Runtime
