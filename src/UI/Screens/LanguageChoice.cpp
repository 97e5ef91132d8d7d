/*
 * Chooses the starting locale from the stored code, then the device's language, then English, then
 * whatever locale is listed first. Only an explicit choice is written to the preferences.
 */
#include "UI/Screens/LanguageChoice.h"

#include <cctype>

#include "Engine/Services/Preferences.h"

namespace Zarnel2::UI {

std::string_view SystemLanguageToLocale::GetLocaleCode(std::string_view language) {
    // "zh_TW.UTF-8" becomes "-zh-tw-utf-8-", in which every part can be found whole.
    std::string parts = "-";
    for (const unsigned char c : language) parts += std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '-';
    parts += '-';
    const auto has = [&](std::string_view part) { return parts.find(part) != std::string::npos; };

    // Japanese and Korean need no region, and a language that is none of the three, such as
    // "fr_FR", gives "en".
    if (parts.starts_with("-ja-")) return "ja";
    if (parts.starts_with("-ko-")) return "ko";
    if (!parts.starts_with("-zh-")) return "en";
    // The script is tested before the region, so "zh-Hans-HK" stays Simplified while "zh_HK"
    // becomes Traditional. A bare "zh" is Simplified.
    if (has("-hans-")) return "zh-Hans";
    return has("-hant-") || has("-tw-") || has("-hk-") || has("-mo-") ? "zh-Hant" : "zh-Hans";
}

void LanguageChoice::SelectAtStart() {
    // A stored code that matches no locale counts as no choice.
    const Locale* locale = Localization::FindLocale(Preferences::GetString(PrefLangCode));
    if (!locale) {
        locale = Localization::FindLocale(SystemLanguageToLocale::GetLocaleCode(Localization::DeviceLanguage()));
    }
    if (!locale) locale = Localization::FindLocale("en");
    // Needs at least one locale in the list.
    Localization::Select(locale ? *locale : Localization::Locales().front());
}

void LanguageChoice::SelectAndRemember(const Locale& locale) {
    Localization::Select(locale);
    Preferences::SetInt(PrefLangUserSet, 1);
    Preferences::SetString(PrefLangCode, locale.code);
    Preferences::Save();
}

}  // namespace Zarnel2::UI
