// A set of 64-bit keys that is filled anew in every frame and asked about many times in the next.
//
// Its slots are open addresses, so that filling it neither sorts nor, once it has grown, touches the heap.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Zarnel2::inline Engine {

class KeySet {
public:
    void Assign(std::span<const std::uint64_t> keys) {
        for (_bits = 4; (std::size_t{1} << _bits) < 2 * keys.size();) ++_bits;
        _slots.assign(std::size_t{1} << _bits, {});
        for (const std::uint64_t key : keys) {
            Slot& slot = _slots[Find(key)];
            slot = {key, true};
        }
    }

    bool Contains(std::uint64_t key) const { return !_slots.empty() && _slots[Find(key)].isUsed; }

private:
    struct Slot {
        std::uint64_t key = 0;
        bool isUsed = false;
    };

    /// The slot that holds the key, or else the free one where it would go. The table is never more than half full.
    std::size_t Find(std::uint64_t key) const {
        // Multiplying spreads keys that differ only in their low bits, such as addresses, over the whole table.
        std::size_t index = (key * 0x9E3779B97F4A7C15) >> (64 - _bits);
        while (_slots[index].isUsed && _slots[index].key != key) index = (index + 1) & (_slots.size() - 1);
        return index;
    }

    std::vector<Slot> _slots;
    int _bits = 0;
};

}  // namespace Zarnel2::inline Engine
