/*
 * Works out how many customers the level calls for and rolls the next one. RollSlot tries a lesson
 * first and falls back to a random customer, then picks a character and may send an order to the
 * bench. The lesson index moves on from roll to roll until it is rewound, so a fresh queue has to
 * rewind it before it is filled.
 */
#include "Runtime/Customers/Queue/QueueRoller.h"

#include "Engine/Core/Random.h"
#include "Runtime/Save/TutorialStepStore.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::TokenState;

constexpr int UsualQueueSize = 3;
constexpr int LastTutorialLevel = TutorialStep::Topping;
constexpr int LastEarlyLevel = 6;
/// Against `chanceReceipt`. At present everyone has paid before joining the queue.
constexpr float CoinWeight = 0;

// On the first level every slot carries the step. On the other teaching levels only slot 0 does,
// so slot 1 there gets 0, which means no lesson.
int GetTutorialStepForSlot(int level, int slotIndex) {
    if (level == TutorialStep::FirstOrder) return level;
    const bool teaches = level == TutorialStep::Candy || level == TutorialStep::Flavor || level == TutorialStep::Mix ||
                         level == TutorialStep::Wrapper || level == TutorialStep::Topping;
    return teaches && slotIndex == 0 ? level : 0;
}

float GetCandyChanceForLevel(int level) {
    if (level <= 1) return 0;
    if (level <= LastEarlyLevel) return 0.20f;
    if (level <= 12) return 0.15f;
    return level <= 20 ? 0.10f : 0.08f;
}

}  // namespace

int QueueRoller::GetQueueSize() const {
    const auto& config = _settings.config;
    if (!config) return UsualQueueSize;
    if (!_settings.flow) return config->queueSizeFromLevel11;
    if (_settings.IsGameOver()) return 0;

    const int level = _settings.Level();
    if (level == TutorialStep::FirstOrder) return 1;
    // The second customer comes only after the candy lesson. CandyAnimationRoutine marks the step
    // as seen and then asks for the queue to grow.
    if (level == TutorialStep::Candy) return TutorialStepStore::HasSeenStep(level) ? 2 : 1;
    // With an escalation config the queue keeps its usual size on all later levels. Without one,
    // the levels after the tutorial up to 50 share one configured size, and 51 starts the next.
    if (level <= LastTutorialLevel || _settings.flow->VendingEscalation()) return UsualQueueSize;
    return level >= 51 ? config->queueSizeFromLevel51 : config->queueSizeFromLevel11;
}

SlotData QueueRoller::RollSlot() {
    if (_settings.IsGameOver()) return {};
    std::optional<SlotData> slot = RollTutorialCustomer();
    if (!slot) slot = RollRandomCustomer();

    const UI::CharacterIds onBench = _settings.vending ? _settings.vending->GetUsedCharacterIds() : UI::CharacterIds();
    // Both the pending id and the slot have to be filled in before the bench rolls, since the
    // customer joins the line only after this method returns.
    _pendingQueueCharacterId = slot->characterId = _settings.PickCharacter(GetUsedCharacterIds(), onBench);
    TrySpawnVendingOrder();
    _pendingQueueCharacterId.clear();
    return std::move(*slot);
}

UI::CharacterIds QueueRoller::GetUsedCharacterIds() const {
    UI::CharacterIds used{_pendingQueueCharacterId};
    for (const auto& customer : _line.Customers()) used.insert(customer->characterId);
    used.erase("");
    return used;
}

// A lesson that has begun is seen through; one that was learnt earlier does not begin.
bool QueueRoller::MayRollTutorialCustomer() const {
    const int level = _settings.Level();
    const bool unlearnt = !TutorialStepStore::HasSeenStep(level);
    if (level == TutorialStep::Candy || level == TutorialStep::Flavor) return _tutorialSlotIndex != 0 || unlearnt;
    if (level == TutorialStep::Practice) return _tutorialSlotIndex >= UsualQueueSize || unlearnt;
    return level <= LastTutorialLevel;
}

std::optional<SlotData> QueueRoller::RollTutorialCustomer() {
    if (!_settings.flow || !MayRollTutorialCustomer()) return {};
    const int level = _settings.Level();
    auto lesson = _settings.flow->Generator().TryGetTutorialSlot(level, _tutorialSlotIndex);
    if (!lesson) return {};
    // Any token other than none becomes a receipt, so a lesson does not bring a coin. The index
    // moves on only here, after the generator has delivered, and the step is worked out from its
    // value before the increase.
    return SlotData{.token = lesson->tokenKind == TokenState::NoToken ? TokenState::NoToken : TokenState::Receipt,
                    .order = std::move(lesson->order),
                    .bubble = std::move(lesson->bubble),
                    .tutorialStep = GetTutorialStepForSlot(level, _tutorialSlotIndex++)};
}

SlotData QueueRoller::RollRandomCustomer() {
    // The token is rolled first, because a customer who comes for candy gets no order.
    SlotData slot{.token = RollToken(TakeCandyChance())};
    if (slot.token != TokenState::NoToken && _settings.flow) {
        Domain::OrderWithBubble made = _settings.flow->Generator().GenerateWithRandomServiceType(_settings.Level());
        slot.order = std::move(made.order);
        slot.bubble = std::move(made.bubble);
    }
    return slot;
}

float QueueRoller::TakeCandyChance() {
    const int level = _settings.Level();
    const bool isEarly = level >= TutorialStep::Candy && level <= LastEarlyLevel;
    // The first roll on an early level uses up the skip, even if another rule would have ruled out
    // candy anyway. On other levels the flag is not touched and stays set.
    const bool skipped = isEarly && std::exchange(_skipNextCandySpawn, false);
    // One candy customer in the line is enough to rule out a second.
    if (skipped || !_settings.useCandySpawnRules || _line.Find(&QueueCustomer::CameForCandy)) return 0;
    return GetCandyChanceForLevel(level);
}

TokenState QueueRoller::RollToken(float candyChance) const {
    const float roll = Random::Value();
    if (roll < candyChance) return TokenState::NoToken;
    // The same roll decides between coin and receipt. With a candy chance of 0.2, a roll of 0.15
    // is a candy customer, while 0.5 gets here. With a receipt chance of 0.4 that makes 0.2 < 0,
    // which is false, so it is a receipt. A coin weight of 0 rules out coins altogether.
    return roll * (CoinWeight + _settings.chanceReceipt) < CoinWeight ? TokenState::Coin : TokenState::Receipt;
}

void QueueRoller::TrySpawnVendingOrder() const {
    if (!_settings.vending || !_settings.flow) return;
    const OrderGenerationConfigSO& generation = _settings.flow->Generator().Config();
    const int unlockLevel = _settings.flow->VendingEscalation() ? VendingEscalationConfigSO::VendingUnlockLevel
                                                                : generation.vendingUnlockLevel;
    // The chance is rolled only when the bench is unlocked and has room.
    if (_settings.Level() < unlockLevel || _settings.vending->IsBenchFull()) return;
    if (Random::Value() < generation.sealGoChance) _settings.vending->TrySpawnRandomOrder();
}

}  // namespace Zarnel2::Runtime
