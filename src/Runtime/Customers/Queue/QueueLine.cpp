/*
 * Keeps the waiting customers in order and lends each of them a view. Appending takes a spare view
 * before it makes a new one, and removing hands the view back to the spares. Both rename the
 * nodes, so that the names follow the slots.
 */
#include "Runtime/Customers/Queue/QueueLine.h"

namespace Zarnel2::Runtime {

// The customer has to be in the line, because the search has no end of its own.
int QueueLine::SlotOf(const QueueCustomer& customer) const {
    int slot = 0;
    while (&(*this)[slot] != &customer) ++slot;
    return slot;
}

QueueCustomer& QueueLine::Append(SlotData rolled) {
    QueueCustomer& customer = *_customers.emplace_back(std::make_unique<QueueCustomer>(std::move(rolled), TakeView()));
    // A spare view can sit anywhere among its siblings, so it goes last to keep them in queue
    // order.
    customer.GetNode().MoveToLastSibling();
    customer.GetNode().SetActive(true);
    NameViews();
    return customer;
}

void QueueLine::Remove(const QueueCustomer& customer) {
    customer.view->BindClick({});
    customer.view->SetSelected(false);
    customer.view->Clear();
    _spareViews.push_back(customer.view);
    // Destroys the customer, so the caller's reference ends here.
    _customers.erase(_customers.begin() + SlotOf(customer));
    NameViews();
}

void QueueLine::Clear() {
    while (!_customers.empty()) Remove(*_customers.back());
}

void QueueLine::DestroySpareViews() {
    for (const auto& view : std::exchange(_spareViews, {})) view->GetNode().Destroy();
}

UI::QueueCustomerView& QueueLine::TakeView() {
    if (_spareViews.empty()) return _settings.queueContainer->Instantiate(_settings.customerTemplate);
    UI::QueueCustomerView& view = *_spareViews.back();
    _spareViews.pop_back();
    return view;
}

void QueueLine::NameViews() const {
    for (int slot = 0; slot < Size(); ++slot) (*this)[slot].GetNode().name = "QueueSlot" + std::to_string(slot);
}

}  // namespace Zarnel2::Runtime
