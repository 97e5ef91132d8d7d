// The vending bench: customers who pay at the machine, sit down with an order, and wait less patiently than the queue.
// Its references and tuning are those of BenchSettings.
#pragma once

#include "Runtime/Customers/Bench/BenchAdmission.h"
#include "Runtime/Customers/Bench/BenchSequences.h"
#include "Runtime/Customers/HeartFlight.h"
#include "Runtime/Customers/VendingBench.h"

namespace Zarnel2::Runtime {

class QueueCustomersController;

class VendingCustomersController : public Component, public BenchSettings, public VendingBench {
public:
    using SeatData = Runtime::SeatData;

    static constexpr int BenchCapacity = BenchSeats::Capacity;

    Ref<QueueCustomersController> queue;

    // Picking

    /// Hands a seated customer's order to the flow, unless picks are refused just now.
    void SelectSeat(int seatIndex);
    void UnmarkServed() override;

    // Coming and going

    bool TrySpawnRandomOrder() override;
    bool PlayVendingOrderCompletionSequenceAndThenComplete(std::function<void()> onComplete) override;
    void HandleServedOrderEnded(bool success) override;
    void TryCompactSeatsWhenIdle();

    // Levels

    void SetSkipNextRegenerateFromDebugLevelChanged() override { _skipNextDebugRegenerate = true; }
    void RegenerateAllOrders() override;
    bool HasBlockingAnimationForLevelTransition() const override { return _seats.IsAnyoneWalking(); }
    Routine CoSilentParallelExitForLevelTransition() override;

    // Who is there

    int OccupiedCount() const { return _seats.OccupiedCount(); }
    /// Both seats are taken, however many the level allows.
    bool IsBenchFull() const override { return OccupiedCount() == BenchCapacity; }
    UI::CharacterIds GetUsedCharacterIds() const override { return _seats.GetUsedCharacterIds(); }
    bool HasSeatReadyForL7Tutorial() const { return _seats.Any(SeatState::Seated); }
    bool ShouldSuppressQueueAutoSelect() const { return _seats.Any(SeatState::BeingServed); }

    // Their sprites. Each is null when the catalogue has none.

    const Sprite* GetVariantSprite(std::string_view id, Variant variant, Emotion emotion) const {
        return LookOf(id, variant, emotion).portrait;
    }
    const Sprite* GetVariantHighlight(std::string_view id, Variant variant) const {
        return LookOf(id, variant).highlight;
    }
    const Sprite* GetSittingSprite(std::string_view id, Emotion emotion) const {
        return GetVariantSprite(id, Variant::Sitting, emotion);
    }
    const Sprite* GetSittingHighlight(std::string_view id) const { return GetVariantHighlight(id, Variant::Sitting); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnDebugLevelChangedRegenerate();
    void TickWaitingPatience();
    void HandleSeatTimeout(BenchSeat& seat);
    void TryRefillToTarget();
    bool TrySpawnWithOrder(Domain::Order order, Domain::OrderBubbleData bubble);
    PatienceSystem CreateSeatPatience() const;
    bool IsPickingBlocked() const;
    void ReleaseVendingOrder() const;
    void EmptyBench();

    Routine WalkInRoutine(BenchSeat& seat);
    Routine VendingOrderCompletionSequenceRoutine(BenchSeat& seat, HeartFlight flight,
                                                  std::function<void()> onComplete);
    Routine ReactionThenClear(BenchSeat& seat, bool success);

    BenchSeats _seats;
    BenchAdmission _admission{*this, _seats};
    BenchSequences _sequences{*this, *this};
    Flag _celebrating;
    bool _skipNextDebugRegenerate = false;
    /// The flow's level run that the bench was last emptied for.
    std::optional<int> _filledForRun;
};

}  // namespace Zarnel2::Runtime
