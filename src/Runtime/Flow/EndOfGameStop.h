// Sends the customers away, once, when the last level is won, and brings them back when that is undone.
#pragma once

#include "Runtime/Flow/OrderFlowPorts.h"

namespace Zarnel2::Runtime {

class EndOfGameStop {
public:
    explicit EndOfGameStop(OrderFlowPorts& ports) : _ports(ports) {}

    void Follow(bool gameIsWon);
    bool IsInForce() const { return _wasEndOfGameStop; }

private:
    void Begin();
    void End();

    OrderFlowPorts& _ports;
    bool _wasEndOfGameStop = false;
    bool _evacuationStarted = false;
};

}  // namespace Zarnel2::Runtime
