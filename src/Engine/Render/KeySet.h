// A set of 64-bit keys that is filled anew in every frame and asked about many times in the next.
//
// Its slots are open addresses, so that filling it neither sorts nor, once it has grown, touches the heap. Each slot
// is stamped with the filling that used it, so that a new filling need not clear them all first.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Zarnel2::inline Engine {

class KeySet {
public:
    void Assign(std::span<const std::uint64_t> keys) {
        int bits = 4;
        while ((std::size_t{1} << bits) < 2 * keys.size()) ++bits;
        if (std::exchange(_bits, bits) != bits) {
            _slots.assign(std::size_t{1} << _bits, {});
            _filling = 0;
        }
        ++_filling;
        for (const std::uint64_t key : keys) _slots[Find(key)] = {key, _filling};
    }

    bool Contains(std::uint64_t key) const { return !_slots.empty() && IsUsed(_slots[Find(key)]); }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint64_t filling = 0;  // the one that put the key there; none is 0
    };

    bool IsUsed(const Slot& slot) const { return slot.filling == _filling; }

    /// The slot that holds the key, or else the free one where it would go. The table is never more than half full.
    std::size_t Find(std::uint64_t key) const {
        // Multiplying spreads keys that differ only in their low bits, such as addresses, over the whole table.
        std::size_t index = (key * 0x9E3779B97F4A7C15) >> (64 - _bits);
        while (IsUsed(_slots[index]) && _slots[index].key != key) index = (index + 1) & (_slots.size() - 1);
        return index;
    }

    std::vector<Slot> _slots;
    int _bits = 0;
    std::uint64_t _filling = 0;
};

}  // namespace Zarnel2::inline Engine
