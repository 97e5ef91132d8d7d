// Decides how many the bench may seat on this level, and when the next one is due.
#pragma once

#include "Runtime/Customers/Bench/BenchSeats.h"

namespace Zarnel2::Runtime {

class BenchAdmission {
public:
    BenchAdmission(const BenchSettings& settings, const BenchSeats& seats) : _settings(settings), _seats(seats) {}

    /// For anyone who asks for a seat, the queue included.
    bool HasRoom() const;
    /// The bench calls in a customer by itself.
    bool IsRefillDue() const;

    /// Holds the second seat back for `seconds` of game time.
    void DelaySecondSeat(float seconds) { _refillSecondSlotAfter = Time::Now(Clock::Game) + seconds; }
    void CancelDelay() { _refillSecondSlotAfter = -1; }

private:
    int RefillTarget() const;

    const BenchSettings& _settings;
    const BenchSeats& _seats;
    double _refillSecondSlotAfter = -1;
};

}  // namespace Zarnel2::Runtime
