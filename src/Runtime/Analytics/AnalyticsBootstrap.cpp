/*
 * Opens the analytics gateway once the service reports that it is available. `OnStart` asks, and
 * the callback runs `BecomeReady` unless the gateway is open already. `IsReady` reads the
 * gateway's own flag, so there is no second state to keep in step.
 */
#include "Runtime/Analytics/AnalyticsBootstrap.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Runtime/Analytics/AnalyticsGateway.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"

namespace Zarnel2::Runtime {
namespace {

#ifdef NDEBUG
constexpr bool DevelopmentBuild = false;
#else
constexpr bool DevelopmentBuild = true;
#endif

struct Readiness {
    Event<> ready;
};

// The gateway opens first because it drops reports until then. An exception from a later step,
// such as a listener of `Ready`, is logged and goes no further, and the gateway stays open.
void BecomeReady(bool logTestEvent) try {
    AnalyticsGateway::Open();
    ZarnGameAnalytics::LogFirstOpenIfNeeded();
    AnalyticsBootstrap::Ready().Raise();
    if (logTestEvent) Analytics::LogEvent("analytics_test");
    Log::Info("[Analytics] Ready");
} catch (const std::exception& error) {
    Log::Warning("[Analytics] Init failed: {}", error.what());
}

}  // namespace

bool AnalyticsBootstrap::IsReady() {
    return AnalyticsGateway::IsOpen();
}

Event<>& AnalyticsBootstrap::Ready() {
    return Globals::Get<Readiness>().ready;
}

void AnalyticsBootstrap::OnCreate() {
    if (keepAcrossSceneLoads) GetNode().KeepAcrossReload();
}

void AnalyticsBootstrap::OnStart() {
    Analytics::CheckReadiness([logTestEvent = logTestEventOnInitInDebugBuild && DevelopmentBuild](bool available) {
        if (!available) {
            Log::Warning("[Analytics] Dependencies not available: Unavailable");
        } else if (!IsReady()) {
            BecomeReady(logTestEvent);
        }
    });
}

}  // namespace Zarnel2::Runtime
