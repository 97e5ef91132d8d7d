// Which language the game speaks: the player's last choice, else the device's.
#pragma once

#include "Engine/Services/Localization.h"

namespace Zarnel2::UI {

namespace SystemLanguageToLocale {
/// From a language as a device names it ("zh_TW.UTF-8", "ja-JP") to one of the game's codes.
std::string_view GetLocaleCode(std::string_view language);
}  // namespace SystemLanguageToLocale

namespace LanguageChoice {

inline constexpr std::string_view PrefLangCode = "lang_code";
inline constexpr std::string_view PrefLangUserSet = "lang_user_set";

/// Stores nothing, so that a player who never chose goes on following their device.
void SelectAtStart();
void SelectAndRemember(const Locale& locale);

}  // namespace LanguageChoice
}  // namespace Zarnel2::UI
