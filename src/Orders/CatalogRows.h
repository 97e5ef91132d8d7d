// The search that the catalogues share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zarnel2::Runtime {

/// The first row with that id, or null. An empty id finds nothing, not even a row that has none.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, std::string Row::*key, std::string_view id) {
    if (id.empty()) return nullptr;
    for (const Row& row : rows) {
        if (row.*key == id) return &row;
    }
    return nullptr;
}

}  // namespace Zarnel2::Runtime
