// Where the player stands: the level, its hearts, the combo, and the rewards that a tutorial level withholds.
#pragma once

#include "Runtime/Flow/ComboCounter.h"
#include "Runtime/Flow/HeartsSystem.h"

namespace Zarnel2::Runtime {

class LevelProgress {
public:
    /// A customer who leaves unserved.
    struct Loss {
        std::string_view reason;
        Domain::CustomerSource source = Domain::CustomerSource::None;
        int tutorialStep = 0;
        bool keepsCombo = false;
        /// The customer's order was at the counter.
        bool wasBeingServed = false;
    };

    explicit LevelProgress(OrderFlowPorts& ports) : combo(ports), _ports(ports) {}

    HeartsSystem hearts;
    ComboCounter combo;

    int Level() const { return _level; }
    /// Goes up whenever a level begins afresh: another level, a retry, a jump. Applying the record of the level
    /// being played leaves it alone, so that what was built for that level can tell whether it still belongs.
    int Run() const { return _run; }
    int LastLevel() const;
    bool IsLastLevel() const { return _level >= LastLevel(); }
    int Clamp(int level) const;

    /// With no hearts, and without a hearts event. `afresh` counts it as a new run even at the same level.
    void Begin(int level, bool afresh = false);
    /// The same, reported as a retry.
    void Retry(int level, std::string_view source);
    /// Reports the level as complete and, unless it is the last, begins the next.
    void Complete();
    /// The level stays, but what was built for it no longer belongs: the game has been won.
    void EndRun() { ++_run; }

    /// True when this reward is one of those that the tutorial withholds.
    bool UseUpTutorialSkip();
    void RewardCandy(int heartsToAdd);
    /// A tutorial customer costs no heart.
    void Suffer(const Loss& loss);

private:
    void SetLevel(int level);
    void ApplyComboAvailability();
    void ReportEntry() const;

    OrderFlowPorts& _ports;
    int _level = 1;
    int _run = 0;
    int _tutorialHeartsToSkip = 0;
};

}  // namespace Zarnel2::Runtime
