// Holds the parts of a resting shop's picture that follow the state of play against that state.
#pragma once

#include <optional>
#include <string>

namespace Zarnel2::Autoplay {

/// Describes something that the screen shows wrongly, if anything.
std::optional<std::string> FindUntruth();

}  // namespace Zarnel2::Autoplay
