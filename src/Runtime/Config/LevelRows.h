// The look-up that the tables of level ranges share.
#pragma once

#include <vector>

namespace Zarnel2::Runtime {

/// The first row that covers the level, or null. A table without rows stands for the default ones.
template <class Row>
const Row* FindLevelRow(const std::vector<Row>& rows, const std::vector<Row>& defaults, int level) {
    for (const Row& row : rows.empty() ? defaults : rows) {
        if (row.fromLevel <= level && level <= row.toLevel) return &row;
    }
    return nullptr;
}

}  // namespace Zarnel2::Runtime
