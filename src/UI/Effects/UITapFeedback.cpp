/*
 * Plays one pulse on real time; a new press restarts it instead of adding a second.
 */
#include "UI/Effects/UITapFeedback.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {

void UITapFeedback::Play() {
    RestartRoutine(_pulse, Pulse(GetNode(), Clock::Real, {scaleMultiplier, duration, Ease::Out, Ease::In}));
}

}  // namespace Zarnel2::UI
