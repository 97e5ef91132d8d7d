/*
 * Loads the listed locales when constructed and answers lookups from memory. A key is sought in
 * the selected locale, then in the first one, and Get finally returns the key itself. A missing or
 * malformed file, or an empty list, ends construction with an AssetError. The selection is a
 * pointer into the list of locales, which must therefore not change once loaded.
 */
#include "Engine/Services/Localization.h"

#include <fmt/format.h>

#include "Engine/Core/Utf8.h"
#include "Engine/Services/Assets.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::inline Engine {
namespace {

constexpr std::string_view LocaleList = "strings/locales.json";

Locale LoadLocale(const std::string& code) {
    // The code serves as the name unless the table has a language_name text.
    Locale locale{.code = code, .name = code};
    ConfigValue::Open("strings/" + code + ".json", [&](const ConfigValue& table) {
        for (const auto& [key, value] : table.Members()) {
            std::string& text = locale.texts[std::string(key)];
            // The text is read straight into the map entry, and the length check then names the
            // offending key.
            ReadConfig(value, text);
            if (Utf8::Length(text) > Locale::LongestText) {
                value.Fail(fmt::format("longer than {} characters", Locale::LongestText));
            }
        }
    });
    if (const auto name = locale.texts.find("language_name"); name != locale.texts.end()) locale.name = name->second;
    return locale;
}

const std::string* FindIn(const Locale& locale, std::string_view key) {
    const auto found = locale.texts.find(key);
    return found == locale.texts.end() ? nullptr : &found->second;
}

}  // namespace

Localization::Localization(std::string deviceLanguage) : _deviceLanguage(std::move(deviceLanguage)) {
    for (const std::string& code : LoadConfig<std::vector<std::string>>(LocaleList)) {
        _locales.push_back(LoadLocale(code));
    }
    if (_locales.empty()) throw AssetError(LocaleList, "expected at least one locale");
    // Taken only after the last push_back, since a growing vector moves its elements and would
    // leave the pointer dangling.
    _selected = &_locales.front();
}

const Locale* Localization::FindLocale(std::string_view code) {
    for (const Locale& locale : Locales()) {
        if (locale.code == code) return &locale;
    }
    return nullptr;
}

void Localization::Select(const Locale& locale) {
    // Locales are compared by address, and the address is kept, so pass an element of Locales and
    // not a copy. The pointer changes before the event is raised, so listeners already read the
    // new texts; selecting the same locale again raises nothing.
    if (std::exchange(Current()._selected, &locale) != &locale) OnLocaleChanged().Raise();
}

const std::string* Localization::Find(std::string_view key) {
    const std::string* text = FindIn(Selected(), key);
    // Only an absent key falls back; an empty text counts as found.
    return text ? text : FindIn(Locales().front(), key);
}

std::string_view Localization::Get(std::string_view key) {
    const std::string* text = Find(key);
    return text ? std::string_view(*text) : key;
}

}  // namespace Zarnel2::inline Engine
