// The texts of the game in the player's language. Every table is read before the first frame, so a lookup never waits.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"

namespace Zarnel2::inline Engine {

struct Locale {
    /// Far more than a screen holds, and far less than would keep the text setter busy for seconds.
    static constexpr std::size_t LongestText = 2000;

    std::string code;  // "en", "zh-Hant"
    std::string name;  // in its own language
    std::map<std::string, std::string, std::less<>> texts;
};

class Localization : public Ambient<Localization> {
public:
    /// Reads the locales that strings/locales.json lists. The first stands in for any text that another lacks.
    explicit Localization(std::string deviceLanguage);

    static std::span<const Locale> Locales() { return Current()._locales; }
    static const Locale* FindLocale(std::string_view code);
    static const Locale& Selected() { return *Current()._selected; }
    static void Select(const Locale& locale);
    static Event<>& OnLocaleChanged() { return Current()._onLocaleChanged; }

    /// As the device gives it: "zh_TW.UTF-8", "ja-JP", or empty.
    static std::string_view DeviceLanguage() { return Current()._deviceLanguage; }

    /// Null when no table has the key.
    static const std::string* Find(std::string_view key);
    /// The key itself when no table has it.
    static std::string_view Get(std::string_view key);

private:
    std::vector<Locale> _locales;
    const Locale* _selected = nullptr;
    std::string _deviceLanguage;
    Event<> _onLocaleChanged;
};

}  // namespace Zarnel2::inline Engine
