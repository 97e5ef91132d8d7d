/*
 * Offers one dropdown entry per milestone level and restarts the flow at the level picked, an
 * entry's index being its index in MilestoneLevels.
 */
#include "UI/Counter/DebugReplayLevelDropdown.h"

#include <fmt/core.h>

namespace Zarnel2::UI {

void DebugReplayLevelDropdown::OnStart() {
    if (!dropdown) dropdown = GetNode().Get<Dropdown>();
    if (!dropdown || !flow) return;

    std::vector<std::string> options;
    int reached = 0;
    for (const int level : MilestoneLevels) {
        // The last milestone not above the current level wins: with ascending milestones 1, 5 and
        // 10 at level 7, index 1 is preselected.
        if (level <= flow->CurrentLevel()) reached = static_cast<int>(options.size());
        options.push_back(fmt::format("Level {}", level));
    }
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueWithoutNotify(reached);
    WhileAlive(dropdown->OnValueChanged, [this](int index) { OnSelectionChanged(index); });
}

void DebugReplayLevelDropdown::OnSelectionChanged(int index) const {
    if (!flow || index < 0 || index >= std::ssize(MilestoneLevels)) return;
    flow->RestartToLevel(MilestoneLevels[static_cast<std::size_t>(index)], "debug_replay");
}

}  // namespace Zarnel2::UI
