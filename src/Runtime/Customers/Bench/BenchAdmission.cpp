/*
 * Compares the occupied seats with the level's target to decide on admissions. HasRoom answers
 * whoever asks for a seat, while IsRefillDue adds stricter conditions for the bench's own calls.
 */
#include "Runtime/Customers/Bench/BenchAdmission.h"

namespace Zarnel2::Runtime {
namespace {

/// Without an escalation table, the bench keeps one customer from this level on.
constexpr int FallbackUnlockLevel = 9;

}  // namespace

bool BenchAdmission::HasRoom() const {
    if (!_seats.Any(SeatState::Empty) || _settings.IsGameOver()) return false;
    // Without an escalation table an empty seat is enough here; the target then limits only the
    // bench's own refills.
    return !_settings.flow->VendingEscalation() || _seats.OccupiedCount() < RefillTarget();
}

bool BenchAdmission::IsRefillDue() const {
    if (!HasRoom() || _settings.IsLevelEnding() || _seats.Any(SeatState::Leaving)) return false;
    const int occupied = _seats.OccupiedCount();
    // An empty bench ignores the delay, which holds back only further customers.
    return occupied < RefillTarget() && (occupied == 0 || Time::Now(Clock::Game) >= _refillSecondSlotAfter);
}

int BenchAdmission::RefillTarget() const {
    const int level = _settings.Level();
    const VendingEscalationConfigSO* escalation = _settings.flow->VendingEscalation();
    if (!escalation) return level >= FallbackUnlockLevel ? 1 : 0;
    return escalation->IsVendingAllowed(level) ? escalation->GetMaxVendingSlots(level) : 0;
}

}  // namespace Zarnel2::Runtime
