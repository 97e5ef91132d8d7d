// Starts the analytics service. Until it is ready, every report is dropped.
#pragma once

#include "Engine/Scene/Component.h"

namespace Zarnel2::Runtime {

class AnalyticsBootstrap : public Component {
public:
    bool keepAcrossSceneLoads = true;
    bool logTestEventOnInitInDebugBuild = false;

    static bool IsReady();
    /// Raised once, as `IsReady` becomes true.
    static Event<>& Ready();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Zarnel2::Runtime
