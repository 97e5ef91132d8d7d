/*
 * Runs the bench through the states of its seats: a customer is admitted to an empty seat, walks
 * in, sits with patience running, may be served, then leaves and frees the seat. Every frame ticks
 * the waiting customers and tries to refill, while picks and order endings come in from outside.
 * The walks and reactions are routines that hold a reference to their seat, so seats are compacted
 * just when none of them is under way. Emptying the bench stops these routines before it clears
 * the seats. The order flow is shared with the queue, so a pick here first removes the served mark
 * on both sides.
 */
#include "Runtime/Customers/VendingCustomersController.h"

#include "Engine/Scene/Scene.h"
#include "Runtime/Customers/QueueCustomersController.h"

namespace Zarnel2::Runtime {

bool VendingCustomersController::TrySpawnRandomOrder() {
    // Checked before an order is generated, so a full bench costs no roll.
    if (!IsLive() || !_admission.HasRoom()) return false;
    Domain::OrderWithBubble made = flow->Generator().GenerateWithRandomServiceType(Level());
    return TrySpawnWithOrder(std::move(made.order), std::move(made.bubble));
}

void VendingCustomersController::SelectSeat(int seatIndex) {
    BenchSeat* seat = _seats.At(seatIndex);
    if (!seat || !seat->Is(SeatState::Seated) || IsPickingBlocked()) return;
    // Must precede the change to BeingServed, or it would put this very seat back to Seated.
    UnmarkServed();
    if (queue) queue->UnmarkServed();
    seat->SetState(SeatState::BeingServed);
    const SeatData& customer = seat->Customer();
    flow->StartOrderFromVending(customer.order, customer.bubble, customer.patience.PP(), config->vendingPPMax);
    seat->View().EnlargeBubble();
}

void VendingCustomersController::UnmarkServed() {
    if (BenchSeat* served = _seats.Find(SeatState::BeingServed)) served->SetState(SeatState::Seated);
}

// Borrows the heart flight set up on the queue, looking the queue up in the scene if none is
// assigned. On false, `onComplete` will not be called.
bool VendingCustomersController::PlayVendingOrderCompletionSequenceAndThenComplete(std::function<void()> onComplete) {
    BenchSeat* served = _seats.Find(SeatState::BeingServed);
    const Ref<QueueCustomersController> timingSource = queue ? queue : Scene::Find<QueueCustomersController>();
    if (!onComplete || !served || !timingSource) return false;
    // A copy, because its overlay parent is changed for the bench; the queue's own flight stays as
    // it is.
    HeartFlight flight = timingSource->heartFlight;
    const Ref<Node> flyParent = timingSource->OrderCompletionHeartFlyParent();
    flight.candyOverlayParent = flyParent ? flyParent : benchContainer;
    if (!flight.IsReady()) return false;
    StartRoutine(VendingOrderCompletionSequenceRoutine(*served, std::move(flight), std::move(onComplete)));
    return true;
}

void VendingCustomersController::HandleServedOrderEnded(bool success) {
    BenchSeat* served = _seats.Find(SeatState::BeingServed);
    // After a game over the customer stays seated without a reaction, but the order is still
    // released. Unlike the queue, the bench does not keep the flow waiting for the reaction.
    if (served && !IsGameOver()) StartRoutine(ReactionThenClear(*served, success));
    ReleaseVendingOrder();
}

// A sequence keeps to its seat, so nobody changes seats while one runs.
void VendingCustomersController::TryCompactSeatsWhenIdle() {
    // A celebrating customer is not walking, so the flag has to be asked separately.
    if (!_seats.IsAnyoneWalking() && !_celebrating) _seats.CompactSeats();
}

void VendingCustomersController::RegenerateAllOrders() {
    EmptyBench();
    TryRefillToTarget();
}

Routine VendingCustomersController::CoSilentParallelExitForLevelTransition() {
    ReleaseVendingOrder();
    std::vector<BenchSeat*> leavers;
    for (BenchSeat& seat : _seats) {
        // Someone still walking in is not taken along; the walk-in routine goes on using that
        // seat.
        if (!seat.IsOccupied() || seat.Is(SeatState::WalkingIn)) continue;
        seat.SetState(SeatState::Leaving);
        leavers.push_back(&seat);
    }
    // Nobody to see off, so the caller is not kept waiting.
    if (leavers.empty()) co_return;

    // The queue may cut this short, before or after the bench has been regenerated.
    const Finally gone([&] {
        while (BenchSeat* seat = _seats.Find(SeatState::Leaving)) seat->Clear();
    });
    // The clean-up goes by state and not by `leavers`: if the bench has been refilled meanwhile,
    // those seats are no longer Leaving and the new customers stay.
    co_await _sequences.LeaveSilently(leavers);
}

void VendingCustomersController::OnCreate() {
    // The seats are built just when all four references are set.
    if (flow && config && customerTemplate && benchContainer) _seats.Build(*this, [this](int i) { SelectSeat(i); });
}

void VendingCustomersController::OnEnable() {
    if (flow) WhileEnabled(flow->OnDebugLevelChanged, [this] { OnDebugLevelChangedRegenerate(); });
}

void VendingCustomersController::OnUpdate() {
    TickWaitingPatience();
    TryRefillToTarget();
}

// The routines have been stopped, so whoever was walking would never arrive.
void VendingCustomersController::OnDisable() {
    EmptyBench();
    // A skip meant for an event missed while disabled must not swallow a later one.
    _skipNextDebugRegenerate = false;
}

void VendingCustomersController::OnDebugLevelChangedRegenerate() {
    // The skip is good for one event; the exchange uses it up.
    if (!std::exchange(_skipNextDebugRegenerate, false)) RegenerateAllOrders();
}

void VendingCustomersController::TickWaitingPatience() {
    if (IsLevelEnding()) return;
    for (BenchSeat& seat : _seats) {
        // Patience runs for Seated customers alone, so being served halts it. A true result means
        // it has run out.
        if (seat.Is(SeatState::Seated) && seat.TickPatience(flow->HadInputThisFrame())) HandleSeatTimeout(seat);
        if (seat.IsSitting()) seat.UpdateSeatPatience();
    }
}

// The customer leaves as after a failed order, with a heart lost besides. No order is released,
// since this seat was not being served.
void VendingCustomersController::HandleSeatTimeout(BenchSeat& seat) {
    StartRoutine(ReactionThenClear(seat, false));
    flow->ApplyVendingSeatTimeoutHeartLoss();
}

// One customer at a time is all that can be due, since the first holds the second back.
void VendingCustomersController::TryRefillToTarget() {
    // The spawn happens inside the condition, so the count includes the newcomer. On an empty
    // bench it is 1 and the second seat is delayed; with one already there it is 2 and no delay is
    // set.
    if (!_admission.IsRefillDue() || !TrySpawnRandomOrder() || OccupiedCount() > 1) return;
    // A negative margin counts as zero: an estimate of 2 with a margin of -1 still gives 2.
    _admission.DelaySecondSeat(_sequences.WalkInEstimate() + std::max(0.0f, refillSecondSlotMargin));
}

bool VendingCustomersController::TrySpawnWithOrder(Domain::Order order, Domain::OrderBubbleData bubble) {
    BenchSeat* seat = _seats.Find(SeatState::Empty);
    if (!seat) return false;
    // Characters in the queue and on the bench are both passed on, so the pick can take account of
    // everyone on view.
    const UI::CharacterIds inQueue = queue ? queue->GetUsedCharacterIds() : UI::CharacterIds();
    seat->Admit({.characterId = PickCharacter(inQueue, GetUsedCharacterIds()),
                 .order = std::move(order),
                 .bubble = std::move(bubble),
                 .patience = CreateSeatPatience()});
    StartRoutine(WalkInRoutine(*seat));
    return true;
}

PatienceSystem VendingCustomersController::CreateSeatPatience() const {
    const int maximum = config->ScalePatience(config->vendingPPMax, Level(), ZarnConfigSO::Rounding::ToNearest);
    return StartPatience(maximum, /*hasReceipt=*/true);
}

bool VendingCustomersController::IsPickingBlocked() const {
    return flow->IsBusy() || IsLevelEnding() || (queue && queue->IsBlockingCustomerSelection());
}

void VendingCustomersController::ReleaseVendingOrder() const {
    // An order from the queue is left alone, even when the bench is being emptied.
    if (IsServing(Domain::CustomerSource::Vending)) flow->ClearActiveOrder();
}

void VendingCustomersController::EmptyBench() {
    // Routines go first, since one still running could change a seat after it had been cleared.
    StopAllRoutines();
    _admission.CancelDelay();
    SetActive(NodeOf(machineGlow), false);
    ReleaseVendingOrder();
    for (BenchSeat& seat : _seats) seat.Clear();
}

Routine VendingCustomersController::WalkInRoutine(BenchSeat& seat) {
    co_await _sequences.WalkIn(seat);
    // SelectSeat accepts the customer from here on. Compacting comes after it, as a walk still
    // under way would prevent it.
    seat.SetState(SeatState::Seated);
    seat.UpdateSeatPatience();
    TryCompactSeatsWhenIdle();
}

Routine VendingCustomersController::VendingOrderCompletionSequenceRoutine(BenchSeat& seat, HeartFlight flight,
                                                                          std::function<void()> onComplete) {
    Flag::Hold celebrating = _celebrating.Raise();
    seat.View().HideOrderBubble();
    co_await flight.Celebrate(seat.View().GetNode(), seat.View().CharacterRect());
    // Released before the callback, so that whatever it sets off is not held back by the
    // celebration.
    celebrating.Release();
    onComplete();
}

Routine VendingCustomersController::ReactionThenClear(BenchSeat& seat, bool success) {
    seat.SetState(SeatState::Leaving);
    co_await _sequences.ReactAndLeave(seat, success);
    // The seat must be empty before the refill, which looks for an Empty one; compacting in
    // between lets the newcomer find the seats already in order.
    seat.Clear();
    TryCompactSeatsWhenIdle();
    TryRefillToTarget();
}

}  // namespace Zarnel2::Runtime
