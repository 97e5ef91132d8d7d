// The queue in front of the counter. It hands the customer that the player picks to the order flow, and answers the
// flow's events; the work is done by the parts behind it. What the scene sets on it is in QueueSettings.
#pragma once

#include "Runtime/Customers/Queue/QueueLevelExit.h"
#include "Runtime/Customers/Queue/QueueSequences.h"

namespace Zarnel2::Runtime {

class QueueCustomersController : public Component, public QueueSettings, public QueueCustomers {
public:
    using SlotData = Runtime::SlotData;

    static constexpr std::string_view PrefFirstCustomerEverSelected = "zarn_first_customer_ever_selected";

    /// With the slot.
    Event<int> OnCustomerSelected;
    /// With the tutorial step, a frame after its customer has joined the queue.
    Event<int> OnTutorialSlotAppeared;

    // Picking

    bool TrySelectCustomer(int slotIndex);
    void SelectCustomer(int slotIndex) { TrySelectCustomer(slotIndex); }
    /// For the bench too.
    bool IsBlockingCustomerSelection() const;
    void UnmarkServed();

    // Rewards. Each says whether its sequence has begun; it then calls back once, unless a regeneration cuts in.

    bool PlayOrderCompletionSequenceAndThenComplete(std::function<void()> onComplete) override;
    bool GiveCandyToAnyEligible(std::function<void()> onApplyReward);

    // Levels

    void BeginLevelTransitionExitSequence(std::function<void()> onComplete) override;
    /// Ends all that the old queue was doing, leaves the flow free, and rolls a queue for the current level.
    void RegenerateAllOrders() override;
    int GetQueueSize() const { return _queue.roller.GetQueueSize(); }
    void TryExpandQueueToMatchLevelIfNeeded() { _traffic.TryExpandQueueToMatchLevelIfNeeded(); }
    void TryExpandLevel2QueueAfterCandyTutorial();

    // Who is there

    const QueueLine& Line() const { return _queue.line; }
    UI::CharacterIds GetUsedCharacterIds() const { return _queue.roller.GetUsedCharacterIds(); }
    int GetSlotCountWithOrder() const;
    bool HasCandyEligibleCustomer() const { return NextForCandy() != nullptr; }
    bool HasL4FlavorTutorialFirstSlotReady() const;
    bool HasCoinCustomer() const { return Line().Find(&QueueCustomer::HoldsCoin); }
    bool HasTutorialStepInQueue(int step) const;
    bool HasAllThreeCustomerTypes() const;
    bool HasAnyCustomerToDismissForLevelTransition() const;
    Ref<Node> GetSlotRect(int slotIndex) const;
    Ref<Node> GetQueueContainerRect() const { return queueContainer; }

    // Their sprites. Each is null when the catalogue has none.

    static Variant GetVariantFromToken(Domain::TokenState token) { return QueuePresenter::GetVariantFromToken(token); }
    const Sprite* GetCharacterSprite(std::string_view id, Variant variant, Emotion emotion) const {
        return LookOf(id, variant, emotion).portrait;
    }
    const Sprite* GetCharacterHighlight(std::string_view id, Variant variant) const {
        return LookOf(id, variant).highlight;
    }
    const Sprite* GetSpriteForSlot(const SlotData& slot, Emotion emotion) const {
        return GetCharacterSprite(slot.characterId, GetVariantFromToken(slot.token), emotion);
    }
    const Sprite* GetHighlightForSlot(const SlotData& slot) const {
        return GetCharacterHighlight(slot.characterId, GetVariantFromToken(slot.token));
    }
    const Sprite* GetBlinkSpriteForSlot(const SlotData& slot, Emotion emotion) const {
        return GetBlinkForCustomer(slot.characterId, GetVariantFromToken(slot.token), emotion);
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Its sequences have been cut short: the queue waits, at rest, for play to come back.
    void OnDisable() override;

    void EnsureQueueMatchesLevelAfterLoad();
    void SyncSelectionWithFlow();
    QueueCustomer* NextForCandy() const;

    void MarkPerfect() { _lastOrderPerfect = true; }
    void OnOrderServedPerfectMarkL4Tutorial();
    void HandleOrderEnded();
    void OnLevelCompletedRegenerateQueue();
    void OnDebugLevelChangedMaybeRegenerateQueue();
    void OnTutorialCustomerLeftExpandAfterTutorialTimeout(int step);

    QueueParts _queue{*this, *this, [this](int slot) { SelectCustomer(slot); }};
    QueueTraffic _traffic{_queue, OnTutorialSlotAppeared};
    QueueSequences _sequences{_queue, _traffic};
    QueueLevelExit _levelExit{_queue, _traffic};

    /// The flow's level run that the queue was last filled for.
    std::optional<int> _filledForRun;
    bool _lastOrderPerfect = false;
    bool _skipQueueRegenerateOnNextDebug = false;
};

}  // namespace Zarnel2::Runtime
