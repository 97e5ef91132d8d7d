// Makes the whole cup bounce whenever its contents change.
#pragma once

#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {

class CupBounceFeedback : public Component {
public:
    Ref<Runtime::OrderFlowController> flow;
    Ref<Node> cupTransform;
    float scaleUp = 1.05f;
    float scaleDown = 0.98f;
    float totalDuration = 0.2f;

    /// A bounce that is under way is taken over from where it stands.
    void Play();

private:
    void OnEnable() override;
    void OnStart() override;

    void OnFlowChanged();
    Routine BounceRoutine(float fromScale) const;

    Domain::CupAssemblyState _prevSnapshot;
    RoutineHandle _bounce;
};

}  // namespace Zarnel2::UI
