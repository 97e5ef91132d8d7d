// Preferences as text: one flat JSON object of integers and strings.
#pragma once

#include "Engine/Services/Preferences.h"

namespace Zarnel2::Desktop {

struct ParsedPreferences {
    PreferenceValues values;
    bool complete = false;  // false when the text held anything besides these
};

ParsedPreferences ParsePreferences(std::string_view text);
std::string FormatPreferences(const PreferenceValues& values);

}  // namespace Zarnel2::Desktop
