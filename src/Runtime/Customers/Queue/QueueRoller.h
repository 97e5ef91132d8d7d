// Decides how long the queue is and who joins it next: someone for a lesson, for candy, or with an order.
#pragma once

#include "Runtime/Customers/Queue/QueueLine.h"

namespace Zarnel2::Runtime {

class QueueRoller {
public:
    QueueRoller(const QueueSettings& settings, const QueueLine& line) : _settings(settings), _line(line) {}

    int GetQueueSize() const;
    /// It may also send someone to the bench.
    SlotData RollSlot();
    UI::CharacterIds GetUsedCharacterIds() const;

    void RewindTutorialCustomers() { _tutorialSlotIndex = 0; }
    /// On the early levels, one candy customer does not follow another.
    void SkipNextCandySpawn() { _skipNextCandySpawn = true; }

private:
    bool MayRollTutorialCustomer() const;
    std::optional<SlotData> RollTutorialCustomer();
    SlotData RollRandomCustomer();
    float TakeCandyChance();
    Domain::TokenState RollToken(float candyChance) const;
    void TrySpawnVendingOrder() const;

    const QueueSettings& _settings;
    const QueueLine& _line;
    int _tutorialSlotIndex = 0;
    bool _skipNextCandySpawn = false;
    /// Rolled, but not in the line yet: the bench must not pick it meanwhile.
    std::string _pendingQueueCharacterId;
};

}  // namespace Zarnel2::Runtime
