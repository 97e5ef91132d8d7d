// The input is the preferences file.
#include "Fuzzing.h"
#include "Host/Desktop/Storage/PreferenceJson.h"

void Zarnel2::Testing::Try(std::string_view input) {
    const PreferenceValues values = Desktop::ParsePreferences(input).values;
    const Desktop::ParsedPreferences again = Desktop::ParsePreferences(Desktop::FormatPreferences(values));
    Require(again.complete && again.values == values, "what was read does not survive a save");
    if (!values.empty()) PlayFrom(values);
}
