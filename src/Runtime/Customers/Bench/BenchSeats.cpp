/*
 * Builds a fixed row of seats, each with its own view, and answers lookups by index or state. At
 * and Find hand out raw pointers into the vector, which hold only while it does not grow, so Build
 * has to come before anyone keeps one.
 */
#include "Runtime/Customers/Bench/BenchSeats.h"

namespace Zarnel2::Runtime {

void BenchSeats::Build(const BenchSettings& settings, const std::function<void(int)>& onTap) {
    for (int i = 0; i < Capacity; ++i) {
        UI::VendingCustomerView& view = settings.benchContainer->Instantiate(settings.customerTemplate);
        _seats.emplace_back(settings, i, view, [onTap, i] { onTap(i); });
    }
}

BenchSeat* BenchSeats::At(int index) {
    return index >= 0 && index < std::ssize(_seats) ? &_seats[static_cast<std::size_t>(index)] : nullptr;
}

BenchSeat* BenchSeats::Find(SeatState state) {
    const auto seat = std::find_if(begin(), end(), [&](const BenchSeat& it) { return it.Is(state); });
    return seat == end() ? nullptr : &*seat;
}

UI::CharacterIds BenchSeats::GetUsedCharacterIds() const {
    UI::CharacterIds ids;
    for (const BenchSeat& seat : _seats) ids.insert(seat.Customer().characterId);
    ids.erase("");
    return ids;
}

void BenchSeats::CompactSeats() {
    auto next = begin();
    for (BenchSeat& seat : _seats) {
        if (!seat.IsOccupied()) continue;
        // The target never runs ahead of the seat being read, so no customer is overwritten. A
        // seat already in place must not take over itself.
        if (&seat != &*next) next->TakeOver(seat);
        next++->RefreshSeatVisual();
    }
}

int BenchSeats::Count(SeatState state) const {
    return static_cast<int>(std::count_if(_seats.begin(), _seats.end(), [&](auto& seat) { return seat.Is(state); }));
}

}  // namespace Zarnel2::Runtime
