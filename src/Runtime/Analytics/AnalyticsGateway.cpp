/*
 * Holds one shared flag, and passes events and user properties on once `Open` has set it. The
 * level events and the overload for a single parameter end in the same `LogEvent`, so its check
 * covers them too.
 */
#include "Runtime/Analytics/AnalyticsGateway.h"

#include "Engine/Core/Globals.h"

namespace Zarnel2::Runtime::AnalyticsGateway {
namespace {

struct Gate {
    bool open = false;
};

}  // namespace

void Open() {
    Analytics::SetCollectionEnabled(true);
    // Set after collection is switched on, so the gate stays shut if that call throws.
    Globals::Get<Gate>().open = true;
}

bool IsOpen() {
    return Globals::Get<Gate>().open;
}

void LogEvent(std::string_view eventName, const std::vector<AnalyticsParam>& parameters) {
    if (IsOpen() && !eventName.empty()) Analytics::LogEvent(eventName, parameters);
}

void LogEvent(std::string_view eventName, std::string_view parameterName, AnalyticsParam::Value value) {
    LogEvent(eventName, {{parameterName, std::move(value)}});
}

void SetUserProperty(std::string_view name, std::string_view value) {
    if (IsOpen() && !name.empty()) Analytics::SetUserProperty(name, value);
}

void LogLevelStart(int levelNumber) {
    LogEvent("level_start", "level_name", std::to_string(levelNumber));
}

void LogLevelEnd(int levelNumber, bool success) {
    // Success goes out as the number 1 or 0, the level as text.
    LogEvent("level_end", {{"level_name", std::to_string(levelNumber)}, {"success", success ? 1 : 0}});
}

}  // namespace Zarnel2::Runtime::AnalyticsGateway
