#include "Engine/Services/Analytics.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace Zarnel2::inline Engine {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const Json& object) {
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void Analytics::CheckReadiness(std::function<void(bool)> onAnswer) {
    Current()._readinessChecks.push_back(std::move(onAnswer));
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    if (!Current()._collecting) return;
    Json values = Json::object();
    for (const AnalyticsParam& param : params) {
        std::visit([&](const auto& value) { values[std::string(param.name)] = value; }, param.value);
    }
    Current()._sink.Write(Line({{"event", name}, {"params", values}}));
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (Current()._collecting) Current()._sink.Write(Line({{"property", name}, {"value", value}}));
}

void Analytics::AnswerReadinessChecks() {
    for (const auto& onAnswer : std::exchange(_readinessChecks, {})) onAnswer(_sink.Open());
}

}  // namespace Zarnel2::inline Engine
