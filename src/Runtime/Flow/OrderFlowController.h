// The hub of the game: it holds the level, the order being served and its cup, and turns the player's moves into
// rewards and failures. Its references and events are those of OrderFlowPorts. It owns no customers: the queue and the
// bench hand it an order, hear how it ended, and clear it. Every operation works while its node is inactive too.
#pragma once

#include <optional>

#include "Runtime/Flow/EndOfGameStop.h"
#include "Runtime/Flow/OrderOutcome.h"
#include "Runtime/Generation/OrderGenerator.h"

namespace Zarnel2::Runtime {

class OrderFlowController : public Component, public OrderFlowPorts {
public:
    static constexpr int ComboUnlockLevel = ComboCounter::UnlockLevel;

    OrderFlowController();

    const ZarnConfigSO* Config() const { return config.get(); }
    const VendingEscalationConfigSO* VendingEscalation() const { return vendingEscalation.get(); }
    /// Shared by all customers, so that they share one history of repeats.
    OrderGenerator& Generator();
    int MaxToppings() const { return config->maxToppings; }
    bool HadInputThisFrame() const { return _hadInputThisFrame; }

    // The order

    /// Null when nobody is being served.
    const Domain::Order* ActiveOrder() const { return _served.order ? &*_served.order : nullptr; }
    const Domain::OrderBubbleData& ActiveOrderBubble() const { return _served.bubble; }
    Domain::CustomerSource ActiveCustomerSource() const { return _served.source; }
    PatienceSystem& Patience() { return _served.patience; }
    const PatienceSystem& Patience() const { return _served.patience; }
    /// From the moment an order's outcome is decided until the order is cleared or another starts.
    bool IsBusy() const { return _served.busy; }
    bool CanUseIngredients() const { return _served.TakesInput(); }

    // A start always replaces the order that was there.
    /// A negative `startPP` means full patience. Without a receipt, only mistakes cost any.
    void StartOrderFromQueue(std::optional<Domain::Order> order, Domain::OrderBubbleData bubble, bool hasReceipt,
                             int startPP, int tutorialStep);
    /// `vendingPPMax` is the maximum before the level's multiplier.
    void StartOrderFromVending(std::optional<Domain::Order> order, Domain::OrderBubbleData bubble, int currentPP,
                               int vendingPPMax);
    /// A generated order without a customer.
    void StartNewOrder();
    /// Throws the order away: what was pending of its outcome does nothing, the cup is at rest and the flow is free.
    void ClearActiveOrder();

    // The cup

    const Domain::CupAssemblyState& Cup() const { return _cup.State(); }
    Domain::Side CurrentSide() const { return _cup.CurrentSide(); }
    bool BrothRevealed() const { return _cup.BrothRevealed(); }
    bool HasNoodleOnSide(Domain::Side side) const { return _cup.HasNoodle(side); }
    bool HasAnyNoodlePlaced() const {
        return HasNoodleOnSide(Domain::Side::Left) || HasNoodleOnSide(Domain::Side::Right);
    }
    bool HasBothSeasoningsPlaced() const { return _cup.HasBothSeasonings(); }
    bool IsToppingsFull() const { return !Cup().ToppingSlot1.empty() && !Cup().ToppingSlot2.empty(); }
    bool CanCommit() const { return _cup.CanCommit(); }

    void SelectLeft() { _cup.Select(Domain::Side::Left); }
    void SelectRight() { _cup.Select(Domain::Side::Right); }
    void SetNoodle(std::string_view id) { _cup.SetNoodle(CurrentSide(), id); }
    void SetNoodleToSide(Domain::Side side, std::string_view id) { _cup.SetNoodle(side, id); }
    /// Not a mere question: trying a wrong seasoning on both halves counts as a mistake.
    bool CanPlaceSeasoning(std::string_view id, Domain::Side side) { return _cup.CanPlaceSeasoning(id, side); }
    void SetSeasoning(std::string_view id) { _cup.SetSeasoning(CurrentSide(), id); }
    void SetSeasoningToSide(Domain::Side side, std::string_view id) { _cup.SetSeasoning(side, id); }
    // A topping or a wrapper that is already on the cup comes off.
    void ToggleTopping(std::string_view id) { _cup.ToggleTopping(id); }
    bool TryApplyToppingToSlot(int slotIndex, std::string_view id) { return _cup.TryApplyToppingToSlot(slotIndex, id); }
    void SetWrapper(std::string_view id) { _cup.SetWrapper(id); }
    void ClearCup() { _cup.TipOut(); }

    // The other service's button, or an unfinished cup, costs nothing.
    void CommitEatIn() { _outcome.Commit(Domain::ServiceType::EatIn); }
    void CommitSealGo() { _outcome.Commit(Domain::ServiceType::SealGo); }

    // Hearts and combo

    HeartsSystem& Hearts() { return _progress.hearts; }
    const HeartsSystem& Hearts() const { return _progress.hearts; }
    int HeartsRequired() const { return config->GetHeartsRequired(CurrentLevel()); }
    int ComboStreak() const { return _progress.combo.Streak(); }
    bool IsComboSystemActiveForCurrentLevel() const { return ComboCounter::CountsOn(CurrentLevel()); }

    void GiveCandy(int heartsToAdd);
    void NotifyWaitingQueueCustomerTimedOut(int tutorialStep);
    void ApplyVendingSeatTimeoutHeartLoss();
    void SetComboStreakFromSave(int value) { _progress.combo.Restore(value, CurrentLevel()); }

    // Levels

    int CurrentLevel() const { return _progress.Level(); }
    /// Which beginning of a level is being played: customers rolled for another one no longer belong.
    int LevelRun() const { return _progress.Run(); }
    int EffectiveMaxLevel() const { return _progress.LastLevel(); }
    /// The last level has been won, so no more customers come.
    bool IsEndOfGameCustomerStop() const;
    bool IsLevelTransitionExitInProgress() const { return _levelTransitionExitInProgress; }
    void SetLevelTransitionExitInProgress(bool value) { _levelTransitionExitInProgress = value; }

    /// For applying a saved game: it leaves the order and the customers alone, and does not raise `OnChanged`.
    void StartLevel(int levelNumber);
    /// For entering play once a saved game has been applied. The order at the counter is kept, and an outcome that
    /// leaving play cut short is given now. A level that was saved during its walk-off, with all its hearts, is
    /// completed here and now.
    void EnterPlay();
    /// For a reward whose animation leaving play stopped: it is given when play is entered again, unless the level
    /// has begun afresh meanwhile.
    void OweReward(std::function<void()> reward);
    void RestartToLevel(int level, std::string_view retryAnalyticsSource);
    void RestartCurrentLevel() { RestartToLevel(CurrentLevel(), "current_level"); }
    void DebugCompleteLevel();
    void DebugSetLevel(int level);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void TakeOrder(std::optional<Domain::Order> order, Domain::OrderBubbleData bubble, Domain::CustomerSource source);
    void StartPatience(std::optional<int> currentPP, int baseMaximum);
    void SetReceipt(bool hasReceipt);
    void AnnounceOrder();
    void ThrowOrderAway();

    void HandleLevelCompleted();
    void ApplyLevelCompletionEffects();
    void EvaluateEndOfGameCustomerStop();
    void JumpToLevel(int level);
    void AnnounceLevel();

    ServedOrder _served;
    CupAssembly _cup{*this, _served};
    LevelProgress _progress{*this};
    OrderOutcome _outcome{*this, *this, _served, _cup, _progress};
    EndOfGameStop _endOfGameStop{*this};
    std::optional<OrderGenerator> _generator;
    bool _hadInputThisFrame = false;
    bool _levelTransitionExitInProgress = false;
    /// With the level run that earned each.
    std::vector<std::pair<int, std::function<void()>>> _owedRewards;
};

}  // namespace Zarnel2::Runtime
