/*
 * Parses a JSON asset and checks each value's type and range before converting it. Open hands the
 * root to a callback; Elements and Members derive child values from it, each carrying the file and
 * its own path. Every ReadConfig overload here reports a mismatch through Fail, which turns that
 * path into an AssetError.
 */
#include "Engine/Services/Config.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Services/Assets.h"

namespace Zarnel2::inline Engine {
namespace {

template <class Number>
bool Fits(const nlohmann::json& number) {
    // A double holds every 32-bit integer exactly, so the int limits compare without rounding. For
    // float, 1e39 is refused because the largest float is about 3.4e38.
    const double value = number.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

}  // namespace

void ConfigValue::Open(std::string_view path, const std::function<void(const ConfigValue&)>& read) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(Assets::Read(path));
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(path, error.what());
    }
    // Values point into root, which dies when Open returns, so read must not keep any of them. It
    // runs outside the try, which translates only parse failures.
    read(ConfigValue(root, path, ""));
}

bool ConfigValue::IsNull() const {
    return _json->is_null();
}

std::vector<ConfigValue> ConfigValue::Elements() const {
    if (!_json->is_array()) Fail("expected a list");
    std::vector<ConfigValue> elements;
    for (const auto& element : *_json) {
        // The size before the insertion is the element's index, so the first element of "levels"
        // is named "levels[0]".
        elements.emplace_back(element, _file, fmt::format("{}[{}]", _field, elements.size()));
    }
    return elements;
}

std::vector<std::pair<std::string_view, ConfigValue>> ConfigValue::Members() const {
    if (!_json->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string_view, ConfigValue>> members;
    // The names are views of the keys inside the parsed tree and live only as long as it does.
    for (const auto& [name, member] : _json->get_ref<const nlohmann::json::object_t&>()) {
        members.emplace_back(name, ConfigValue(member, _file, _field.empty() ? name : _field + '.' + name));
    }
    return members;
}

int ConfigValue::OneOf(std::initializer_list<std::string_view> names) const {
    std::string name;
    ReadConfig(*this, name);
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // The position in the list is the result, so the order of names must match the numbering the
    // caller expects.
    return static_cast<int>(found - names.begin());
}

void ConfigValue::Fail(std::string_view problem) const {
    throw AssetError(_file, _field.empty() ? std::string(problem) : fmt::format("\"{}\": {}", _field, problem));
}

void ConfigValue::Fail(std::string_view field, std::string_view problem) const {
    // A temporary value carries the longer path: field "goal" of "levels[0]" is reported as
    // "levels[0].goal". The member need not exist in the JSON.
    ConfigValue(*_json, _file, _field.empty() ? std::string(field) : fmt::format("{}.{}", _field, field)).Fail(problem);
}

void ReadConfig(const ConfigValue& value, bool& into) {
    if (!value.Json().is_boolean()) value.Fail("expected true or false");
    value.Json().get_to(into);
}

void ReadConfig(const ConfigValue& value, int& into) {
    // The type test comes first, since Fits would throw the library's own exception on a text. 3.0
    // fails as a fraction type, and 3000000000 fails the range.
    if (!value.Json().is_number_integer() || !Fits<int>(value.Json())) value.Fail("expected a 32-bit whole number");
    value.Json().get_to(into);
}

void ReadConfig(const ConfigValue& value, float& into) {
    if (!value.Json().is_number() || !Fits<float>(value.Json())) value.Fail("expected a number");
    value.Json().get_to(into);
}

void ReadConfig(const ConfigValue& value, std::string& into) {
    if (!value.Json().is_string()) value.Fail("expected a text");
    value.Json().get_to(into);
}

void ReadConfig(const ConfigValue& value, Vec2& into) {
    const std::vector<ConfigValue> elements = value.Elements();
    if (elements.size() != 2) value.Fail("expected [x, y]");
    ReadConfig(elements[0], into.x);
    ReadConfig(elements[1], into.y);
}

}  // namespace Zarnel2::inline Engine
