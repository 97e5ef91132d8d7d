/*
 * Recycles slots through a free list; raising the generation at destruction empties every Ref to
 * the old object.
 */
#include "Engine/Core/Ref.h"

#include <utility>

namespace Zarnel2::inline Engine {

Tracked::Tracked() : _slot(_freeSlots ? std::exchange(_freeSlots, _freeSlots->nextFree) : new Slot) {}

Tracked::~Tracked() {
    ++_slot->generation;
    _slot->nextFree = std::exchange(_freeSlots, _slot);
}

}  // namespace Zarnel2::inline Engine
