// The analytics service: it turns each event and user property into one line of JSON for the host to keep.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

/// Implemented by the host.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    /// False when there is nowhere to write.
    virtual bool Open() = 0;
    virtual void Write(std::string_view jsonLine) = 0;
};

struct AnalyticsParam {
    using Value = std::variant<std::int64_t, double, std::string>;

    std::string_view name;
    Value value;
};

class Analytics : public Ambient<Analytics> {
public:
    explicit Analytics(AnalyticsSink& sink) : _sink(sink) {}

    /// The answer comes at the start of the next frame.
    static void CheckReadiness(std::function<void(bool ready)> onAnswer);
    /// Nothing is recorded until this is switched on.
    static void SetCollectionEnabled(bool enabled) { Current()._collecting = enabled; }

    static void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params = {});
    static void SetUserProperty(std::string_view name, std::string_view value);

    void AnswerReadinessChecks();

private:
    AnalyticsSink& _sink;
    std::vector<std::function<void(bool)>> _readinessChecks;
    bool _collecting = false;
};

}  // namespace Zarnel2::inline Engine
