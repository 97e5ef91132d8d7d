// Counts perfect serves in a row, on the levels that have a combo.
#pragma once

#include "Runtime/Flow/OrderFlowPorts.h"

namespace Zarnel2::Runtime {

class ComboCounter {
public:
    static constexpr int UnlockLevel = 5;
    static constexpr int MilestoneEvery = 5;
    static constexpr bool CountsOn(int level) { return level >= UnlockLevel; }

    explicit ComboCounter(OrderFlowPorts& ports) : _ports(ports) {}

    int Streak() const { return _streak; }

    void Increment(int level);
    void Reset();
    /// Raises `OnComboChanged` even when nothing changes.
    void Restore(int streak, int level);

private:
    void Set(int streak);

    OrderFlowPorts& _ports;
    int _streak = 0;
};

}  // namespace Zarnel2::Runtime
