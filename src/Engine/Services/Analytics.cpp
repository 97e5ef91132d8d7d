/*
 * Turns events and user properties into single JSON lines and passes them to the sink. While
 * collection is off both are dropped, not queued. Readiness checks do queue, until
 * AnswerReadinessChecks opens the sink for them.
 */
#include "Engine/Services/Analytics.h"

#include <algorithm>
#include <utility>

#include "Engine/Services/JsonLine.h"

namespace Zarnel2::inline Engine {
namespace {

void Put(JsonLine& line, const AnalyticsParam::Value& value) {
    // The variant holds one alternative, so just one of these branches writes.
    if (const auto* text = std::get_if<std::string>(&value)) line.String(*text);
    if (const auto* number = std::get_if<double>(&value)) line.Number(*number);
    if (const auto* number = std::get_if<std::int64_t>(&value)) line.Integer(*number);
}

/// As a JSON object keeps them: a name given twice keeps its first place and takes its last value.
void PutObject(JsonLine& line, const std::vector<AnalyticsParam>& params) {
    line.Open();
    for (auto it = params.begin(); it != params.end(); ++it) {
        const auto named = [&](const AnalyticsParam& other) { return other.name == it->name; };
        // For a=1, b=2, a=3 the first a takes 3, found by searching from the back, and the second
        // a is skipped: {"a":3,"b":2}.
        if (std::any_of(params.begin(), it, named)) continue;
        Put(line.Key(it->name), std::find_if(params.rbegin(), params.rend(), named)->value);
    }
    line.Close();
}

}  // namespace

void Analytics::CheckReadiness(std::function<void(bool)> onAnswer) {
    Current()._readinessChecks.push_back(std::move(onAnswer));
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    if (!Current()._collecting) return;
    JsonLine line;
    line.Open().Key("event").String(name).Key("params");
    PutObject(line, params);
    Current()._sink.Write(line.Close().Text());
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!Current()._collecting) return;
    Current()._sink.Write(JsonLine().Open().Key("property").String(name).Key("value").String(value).Close().Text());
}

void Analytics::AnswerReadinessChecks() {
    // The list is emptied first, so a check added by a callback waits for the next call and cannot
    // disturb this loop.
    for (const auto& onAnswer : std::exchange(_readinessChecks, {})) onAnswer(_sink.Open());
}

}  // namespace Zarnel2::inline Engine
