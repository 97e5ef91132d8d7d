#include "Engine/Services/Analytics.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

namespace Zarnel2::inline Engine {
namespace {

using Json = nlohmann::ordered_json;

// A line is written straight out, in the very text that the JSON library would give it, rather than built as a tree
// of values and then dumped: a few events come at once in the busiest frames. The library still writes whatever
// needs more than copying, so that escapes, broken UTF-8 and fractions come out as they always have.
class Line {
public:
    Line() { _text.reserve(128); }

    Line& Open() {
        _text += '{';
        _fresh = true;
        return *this;
    }

    Line& Key(std::string_view key) {
        if (!std::exchange(_fresh, false)) _text += ',';
        String(key);
        _text += ':';
        return *this;
    }

    Line& String(std::string_view text) {
        const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (!std::all_of(text.begin(), text.end(), plain)) return Library(Json(std::string(text)));
        _text += '"';
        _text += text;
        _text += '"';
        return *this;
    }

    Line& Value(const AnalyticsParam::Value& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return String(*text);
        if (const auto* number = std::get_if<double>(&value)) return Library(Json(*number));
        char digits[24];
        _text.append(digits, std::to_chars(digits, std::end(digits), std::get<std::int64_t>(value)).ptr);
        return *this;
    }

    /// As an object keeps them: a name given twice keeps its first place and takes its last value.
    Line& Object(const std::vector<AnalyticsParam>& params) {
        Open();
        for (auto it = params.begin(); it != params.end(); ++it) {
            const auto named = [&](const AnalyticsParam& other) { return other.name == it->name; };
            if (std::any_of(params.begin(), it, named)) continue;
            Key(it->name).Value(std::find_if(params.rbegin(), params.rend(), named)->value);
        }
        return Close();
    }

    Line& Close() {
        _text += '}';
        _fresh = false;
        return *this;
    }

    std::string_view Text() const { return _text; }

private:
    Line& Library(const Json& value) {
        _text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        return *this;
    }

    std::string _text;
    bool _fresh = false;  // no key yet in the object just opened
};

}  // namespace

void Analytics::CheckReadiness(std::function<void(bool)> onAnswer) {
    Current()._readinessChecks.push_back(std::move(onAnswer));
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    if (!Current()._collecting) return;
    Current()._sink.Write(Line().Open().Key("event").String(name).Key("params").Object(params).Close().Text());
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!Current()._collecting) return;
    Current()._sink.Write(Line().Open().Key("property").String(name).Key("value").String(value).Close().Text());
}

void Analytics::AnswerReadinessChecks() {
    for (const auto& onAnswer : std::exchange(_readinessChecks, {})) onAnswer(_sink.Open());
}

}  // namespace Zarnel2::inline Engine
