// What the order flow needs of the queue and of the vending bench.
#pragma once

#include <functional>

namespace Zarnel2::Runtime {

class QueueCustomers {
public:
    /// Flies the served customer's heart, then calls back once. False when it did not start, and will not call.
    /// Once the order has been cleared the callback does nothing, so it may be called late or never.
    virtual bool PlayOrderCompletionSequenceAndThenComplete(std::function<void()> onComplete) = 0;
    /// Walks everyone off, the bench included, then calls back once, unless a regeneration or a new exit cuts in.
    virtual void BeginLevelTransitionExitSequence(std::function<void()> onComplete) = 0;
    virtual void RegenerateAllOrders() = 0;

protected:
    ~QueueCustomers() = default;
};

class VendingCustomers {
public:
    /// As the queue's.
    virtual bool PlayVendingOrderCompletionSequenceAndThenComplete(std::function<void()> onComplete) = 0;
    virtual void RegenerateAllOrders() = 0;

protected:
    ~VendingCustomers() = default;
};

}  // namespace Zarnel2::Runtime
