// Who stands in the queue, front first, and what is going on among them. A view goes from one customer to the next.
#pragma once

#include "Engine/Core/Guards.h"
#include "Runtime/Customers/Queue/QueueCustomer.h"
#include "Runtime/Customers/Queue/QueueSettings.h"

namespace Zarnel2::Runtime {

class QueueLine {
public:
    explicit QueueLine(const QueueSettings& settings) : _settings(settings) {}

    /// Whose order the flow is serving.
    Ref<QueueCustomer> served;

    /// A completion sequence, reaction or move-up: waiting patience stands still, and no candy is handed over.
    Flag queueAnimating;
    Flag blockQueueCustomerPick;
    /// From the tap on the tray until the customer begins to leave.
    Flag candyAnimating;

    int Size() const { return static_cast<int>(_customers.size()); }
    QueueCustomer& operator[](int slot) const { return *_customers[static_cast<std::size_t>(slot)]; }
    std::span<const std::unique_ptr<QueueCustomer>> Customers() const { return _customers; }
    /// Null for a slot that nobody stands in.
    QueueCustomer* At(int slot) const { return slot >= 0 && slot < Size() ? &(*this)[slot] : nullptr; }
    int SlotOf(const QueueCustomer& customer) const;
    bool IsServed(const QueueCustomer& customer) const { return served.Get() == &customer; }

    /// The one nearest the front that passes the test, or null.
    template <class Test>
    QueueCustomer* Find(Test test) const {
        for (const auto& customer : _customers) {
            if (std::invoke(test, *customer)) return customer.get();
        }
        return nullptr;
    }

    bool CanMakeViews() const { return _settings.customerTemplate && _settings.queueContainer; }
    QueueCustomer& Append(SlotData rolled);
    void Remove(const QueueCustomer& customer);
    void Clear();
    void DestroySpareViews();

private:
    UI::QueueCustomerView& TakeView();
    void NameViews() const;

    const QueueSettings& _settings;
    std::vector<std::unique_ptr<QueueCustomer>> _customers;
    std::vector<Ref<UI::QueueCustomerView>> _spareViews;
};

}  // namespace Zarnel2::Runtime
