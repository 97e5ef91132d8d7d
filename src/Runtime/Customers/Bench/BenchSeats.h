// The row of seats, filled from the first.
#pragma once

#include "Runtime/Customers/Bench/BenchSeat.h"

namespace Zarnel2::Runtime {

class BenchSeats {
public:
    static constexpr int Capacity = 2;

    /// Once, before anyone keeps a seat. Until then the row has none.
    void Build(const BenchSettings& settings, const std::function<void(int seatIndex)>& onTap);

    auto begin() { return _seats.begin(); }
    auto end() { return _seats.end(); }
    /// Null when there is no such seat.
    BenchSeat* At(int index);
    /// The first in that state, or null.
    BenchSeat* Find(SeatState state);

    bool Any(SeatState state) const { return Count(state) > 0; }
    int OccupiedCount() const { return static_cast<int>(_seats.size()) - Count(SeatState::Empty); }
    bool IsAnyoneWalking() const { return Any(SeatState::WalkingIn) || Any(SeatState::Leaving); }
    UI::CharacterIds GetUsedCharacterIds() const;

    /// Moves everyone up to the first free seat. Only while no sequence holds a seat.
    void CompactSeats();

private:
    int Count(SeatState state) const;

    std::vector<BenchSeat> _seats;
};

}  // namespace Zarnel2::Runtime
