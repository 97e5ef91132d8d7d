// Where each slot of the queue is, and how large its customer is drawn.
#pragma once

#include "Runtime/Customers/Queue/QueueLine.h"

namespace Zarnel2::Runtime {

class QueueLayout {
public:
    QueueLayout(const QueueSettings& settings, const QueueLine& line) : _settings(settings), _line(line) {}

    /// Asks the container's layout for one slot for each customer. Nobody is moved, and the layout is left disabled.
    void CacheSlotPositions();

    Vec2 GetSlotPosition(int slot) const { return EntryOr(_slotPositions, slot, Vec2{0}); }
    float GetSlotScale(int slot) const { return EntryOr(_settings.slotScales, slot, 1.0f); }

    /// Stands the customer in its slot, in full view.
    void Place(const QueueCustomer& customer) const;

private:
    void ShrinkRowToFit(float spacing) const;
    void ApplyFallbackPositionsIfOverlapping(float spacing);

    const QueueSettings& _settings;
    const QueueLine& _line;
    std::vector<Vec2> _slotPositions;
};

}  // namespace Zarnel2::Runtime
