// The one way to the analytics service. It drops whatever comes before the service is ready, or without a name.
#pragma once

#include "Engine/Services/Analytics.h"

namespace Zarnel2::Runtime::AnalyticsGateway {

/// Switches collection on, for good.
void Open();
bool IsOpen();

void LogEvent(std::string_view eventName, const std::vector<AnalyticsParam>& parameters = {});
void LogEvent(std::string_view eventName, std::string_view parameterName, AnalyticsParam::Value value);
void SetUserProperty(std::string_view name, std::string_view value);

// The service's own standard events.
void LogLevelStart(int levelNumber);
void LogLevelEnd(int levelNumber, bool success);

}  // namespace Zarnel2::Runtime::AnalyticsGateway
