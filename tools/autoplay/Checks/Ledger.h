// Keeps its own account of the level and the hearts, from their causes alone, for as long as one App runs.
#pragma once

#include "Checks/Figures.h"
#include "Checks/HeartCauses.h"
#include "Domain/GameSaveData.h"

namespace Zarnel2::Autoplay {

/// Up to here the game withholds a heart now and then.
inline constexpr int LastTutorialLevel = 10;

struct Progress {
    int level = 1;
    int hearts = 0;

    friend bool operator==(const Progress&, const Progress&) = default;
};

class Ledger {
public:
    /// On the title screen.
    Ledger(const Domain::GameSaveData& record, Figures& figures);

    /// Throws a Fault when something has changed without a cause.
    void EndFrame(bool inPlay);

    Progress Balance() const { return _balance; }
    /// Since the launch or the last erase.
    int HighestLevelCompleted() const { return _highestLevelCompleted; }

private:
    void OnClickOf(std::string_view buttonName, std::function<void()> enter);
    void EnterHearts(int hearts);
    void EnterCompletion(int level);
    void Begin(int level);
    bool HasAllHearts() const;

    Runtime::OrderFlowController& _flow;
    Figures& _figures;
    HeartCauses _causes;
    std::vector<Subscription> _subscriptions;

    Progress _balance;
    /// A heart that is lost during the walk-off does not call the level back.
    bool _levelWon = false;
    int _highestLevelCompleted = 0;
    int _gained = 0, _lost = 0;  // in this frame
    /// Thrown at the end of the frame, and not through the game's own calls.
    std::optional<int> _completedUnearned;
};

}  // namespace Zarnel2::Autoplay
