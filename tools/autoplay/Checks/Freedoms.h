// The ways in which a node may differ from the untouched shop's while it is at rest, because it shows the state of
// play or never stands still. Whatever is not listed here has exactly one rest pose; most of what is, is held
// against that state in Untruths.
#pragma once

#include <string>

namespace Zarnel2::Autoplay::Free {

enum : unsigned {
    Position = 1 << 0,
    Scale = 1 << 1,
    Alpha = 1 << 2,
    Tint = 1 << 3,
    Presence = 1 << 4,
    Touch = 1 << 5,
    Order = 1 << 6,
    /// A few units and a few percent.
    Sway = 1 << 7,
    /// Of the node and of all that is below it.
    Everything = ~0u,
};

unsigned Of(const std::string& path);

}  // namespace Zarnel2::Autoplay::Free
