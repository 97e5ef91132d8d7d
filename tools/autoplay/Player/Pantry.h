// What the player knows of the ingredients: those that lie in the trays, by their looks and by their words.
#pragma once

#include <string>
#include <string_view>

namespace Zarnel2::Autoplay::Pantry {

// Each gives the name of a tray item, or nothing.
std::string PicturedBy(std::string_view spriteName);
/// By its name or by its feeling, in the language that is being played. A word for two ingredients names neither.
std::string NamedBy(std::string_view word);

}  // namespace Zarnel2::Autoplay::Pantry
