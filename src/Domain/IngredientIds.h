// The ids of the ingredients that the game ships with.
#pragma once

namespace Zarnel2::Domain::Ids {

// Ids are compared by their text, so put one into a std::string or a string_view first: == on two
// of these pointers compares addresses. None may be empty, as an empty id stands for an empty
// place in the cup.
inline constexpr const char* Ramen = "noodle_ramen";
inline constexpr const char* Udon = "noodle_udon";
inline constexpr const char* Instant = "noodle_instant_noodles";
inline constexpr const char* RiceVermicelli = "noodle_rice_vermicelli";

// The prefix tells the kind: noodle_, season_, top_ or wrap_.
inline constexpr const char* Spicy = "season_spicy";
inline constexpr const char* Curry = "season_curry";
inline constexpr const char* Mala = "season_mala";
inline constexpr const char* Garlic = "season_garlic";
inline constexpr const char* Seafood = "season_seafood";
inline constexpr const char* Veggie = "season_veggie";
inline constexpr const char* ClearSoup = "season_clear_soup";
inline constexpr const char* Soy = "season_soy";

inline constexpr const char* TofuSkin = "top_tofu_skin";
inline constexpr const char* Seaweed = "top_seaweed";
// The constant's name can be shorter than its id, as here and with Instant, so an id cannot be
// derived from the name.
inline constexpr const char* FishCake = "top_japanese_fish_cake";
inline constexpr const char* SweetCorn = "top_sweet_corn";

inline constexpr const char* RedClassic = "wrap_red_classic";
inline constexpr const char* GreenCozy = "wrap_green_cozy";
inline constexpr const char* BlueClear = "wrap_blue_clear";
inline constexpr const char* YellowWarm = "wrap_yellow_warm";
inline constexpr const char* PinkCute = "wrap_pink_cute";
inline constexpr const char* BrownRustic = "wrap_brown_rustic";

}  // namespace Zarnel2::Domain::Ids
