// Addition for counts that come from a saved record, which may hold any number at all.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zarnel2::Runtime {

constexpr int SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace Zarnel2::Runtime
