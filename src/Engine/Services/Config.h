// Reads a JSON asset into a plain record, strictly: an absent field keeps its default, and a wrong type or an unknown
// field is an AssetError that names the file and the field. A record lists its fields once:
//
//     void Describe(ConfigFields& field) { field("fromLevel", fromLevel); field("heartsRequired", heartsRequired); }
//
// Any other type (an enumeration, say) becomes readable through a `ReadConfig` overload in its own namespace. A record
// that can hold values with which the game could not be played also checks itself, once it has been read:
//
//     void Check(const ConfigValue& value) const { if (maxLevels < 1) value.Fail("maxLevels", "expected at least 1"); }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Zarnel2::inline Engine {

/// One value in a file, which knows where it stands so that it can complain.
class ConfigValue {
public:
    ConfigValue(const nlohmann::json& json, std::string_view file, std::string field)
        : _json(&json), _file(file), _field(std::move(field)) {}

    /// Parses the asset and hands its root to `read`.
    static void Open(std::string_view path, const std::function<void(const ConfigValue&)>& read);

    const nlohmann::json& Json() const { return *_json; }
    bool IsNull() const;
    std::vector<ConfigValue> Elements() const;
    std::vector<std::pair<std::string_view, ConfigValue>> Members() const;
    /// The index of this text among `names`.
    int OneOf(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// For the member `field` of this object.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

private:
    const nlohmann::json* _json;
    std::string_view _file;
    std::string _field;
};

void ReadConfig(const ConfigValue& value, bool& into);
void ReadConfig(const ConfigValue& value, int& into);
void ReadConfig(const ConfigValue& value, float& into);
void ReadConfig(const ConfigValue& value, std::string& into);
/// From [x, y].
void ReadConfig(const ConfigValue& value, Vec2& into);

template <class Element>
void ReadConfig(const ConfigValue& value, std::vector<Element>& into) {
    into.clear();
    for (const ConfigValue& element : value.Elements()) ReadConfig(element, into.emplace_back());
}

class ConfigFields {
public:
    explicit ConfigFields(const ConfigValue& object) : _unread(object.Members()) {}

    template <class Field>
    void operator()(std::string_view name, Field& into) {
        const auto member = std::find_if(_unread.begin(), _unread.end(), [&](auto& it) { return it.first == name; });
        if (member == _unread.end()) return;
        ReadConfig(member->second, into);
        _unread.erase(member);
    }

    void RejectUnread() const {
        if (!_unread.empty()) _unread.front().second.Fail("there is no such field");
    }

private:
    std::vector<std::pair<std::string_view, ConfigValue>> _unread;
};

template <class Record>
concept Described = requires(Record record, ConfigFields fields) {
    record.Describe(fields);
};

template <class Record>
concept SelfChecking = requires(const Record record, const ConfigValue& value) {
    record.Check(value);
};

template <Described Record>
void ReadConfig(const ConfigValue& value, Record& into) {
    ConfigFields fields(value);
    into.Describe(fields);
    fields.RejectUnread();
    if constexpr (SelfChecking<Record>) into.Check(value);
}

template <class Record>
Record LoadConfig(std::string_view path) {
    Record record;
    ConfigValue::Open(path, [&](const ConfigValue& root) { ReadConfig(root, record); });
    return record;
}

}  // namespace Zarnel2::inline Engine
