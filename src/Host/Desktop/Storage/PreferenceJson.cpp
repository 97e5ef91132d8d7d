/*
 * Converts between the preference values and JSON, keeping what it can read and reporting whether
 * that was everything.
 */
#include "Host/Desktop/Storage/PreferenceJson.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace Zarnel2::Desktop {
namespace {

using Json = nlohmann::json;

bool IsInt(const Json& value) {
    // Tested as unsigned first, since a number above the signed 64-bit range could wrap to a
    // negative one and pass.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

ParsedPreferences ParsePreferences(std::string_view text) {
    const Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return {};
    ParsedPreferences parsed;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) parsed.values[key] = value.get<std::string>();
        if (IsInt(value)) parsed.values[key] = value.get<int>();
    }
    // Skipped entries show up as a difference in count: {"a": 1, "b": true} keeps one of two, so
    // it is incomplete.
    parsed.complete = parsed.values.size() == object.size();
    return parsed;
}

std::string FormatPreferences(const PreferenceValues& values) {
    Json object = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // Invalid UTF-8 in a string is written as the replacement character, where the default handler
    // would throw.
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace Zarnel2::Desktop
