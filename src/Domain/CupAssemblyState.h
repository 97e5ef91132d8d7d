// What the player has put into the cup so far. An empty id means that nothing is there.
#pragma once

#include <string>

#include "Domain/Domain.h"

namespace Zarnel2::Domain {

struct CupAssemblyState {
    std::string NoodleLeft, NoodleRight;
    std::string SeasoningLeft, SeasoningRight;
    std::string WrapperSelected;
    std::string ToppingSlot1, ToppingSlot2;

    std::string& Noodle(Side side) { return side == Side::Left ? NoodleLeft : NoodleRight; }
    const std::string& Noodle(Side side) const { return side == Side::Left ? NoodleLeft : NoodleRight; }
    std::string& Seasoning(Side side) { return side == Side::Left ? SeasoningLeft : SeasoningRight; }
    const std::string& Seasoning(Side side) const { return side == Side::Left ? SeasoningLeft : SeasoningRight; }

    void Clear() { *this = {}; }

    friend bool operator==(const CupAssemblyState&, const CupAssemblyState&) = default;
};

}  // namespace Zarnel2::Domain
