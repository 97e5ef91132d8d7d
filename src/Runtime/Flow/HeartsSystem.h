// The hearts earned in the current level, and the number that completes it.
#pragma once

#include "Engine/Core/Event.h"

namespace Zarnel2::Runtime {

class HeartsSystem {
public:
    /// The hearts and the target.
    Event<int, int> OnHeartsChanged;
    /// An addition has crossed the target. Follows `OnHeartsChanged`.
    Event<> OnTargetReached;

    int Hearts() const { return _hearts; }
    int Target() const { return _target; }

    /// Raises nothing.
    void Init(int heartsRequired);
    void Add(int delta);
    /// Never raises `OnTargetReached`.
    void ApplyLoadedHearts(int hearts) { Set(hearts); }
    void ClampToTarget();

private:
    void Set(int hearts);

    int _hearts = 0;
    int _target = 0;
};

}  // namespace Zarnel2::Runtime
