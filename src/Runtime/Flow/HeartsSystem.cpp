/*
 * Additions, loads and clamping go through `Set`, which floors the hearts at zero and stays silent
 * when the number is unchanged.
 */
#include "Runtime/Flow/HeartsSystem.h"

#include "Runtime/Flow/SaturatingAdd.h"

namespace Zarnel2::Runtime {

void HeartsSystem::Init(int heartsRequired) {
    _hearts = 0;
    _target = std::max(1, heartsRequired);
}

void HeartsSystem::Add(int delta) {
    const int before = _hearts;
    Set(SaturatingAdd(before, delta));
    // Only a crossing counts: with a target of 5, going from 4 to 6 raises it, from 5 to 6 does
    // not.
    if (delta > 0 && before < _target && _hearts >= _target) OnTargetReached.Raise();
}

void HeartsSystem::ClampToTarget() {
    Set(std::min(_hearts, _target));
}

void HeartsSystem::Set(int hearts) {
    const int before = std::exchange(_hearts, std::max(0, hearts));
    if (_hearts != before) OnHeartsChanged.Raise(_hearts, _target);
}

}  // namespace Zarnel2::Runtime
