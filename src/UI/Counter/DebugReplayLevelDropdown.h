// A list of the milestone levels, for a developer to restart play at any of them.
#pragma once

#include "Engine/Canvas/Dropdown.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Save/GameSaveService.h"

namespace Zarnel2::UI {

class DebugReplayLevelDropdown : public Component {
public:
    static constexpr auto MilestoneLevels = Runtime::GameSaveService::MilestoneLevels;

    /// The one on its own node when unset.
    Ref<Dropdown> dropdown;
    Ref<Runtime::OrderFlowController> flow;

    void OnSelectionChanged(int index) const;

private:
    void OnStart() override;
};

}  // namespace Zarnel2::UI
