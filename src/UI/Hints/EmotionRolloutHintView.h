// The notice that explains orders worded by feeling: one text on each of four levels, each shown once for good. It
// runs on real time and never takes a touch.
#pragma once

#include "Engine/Canvas/Label.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {

class EmotionRolloutHintView : public Component {
public:
    static constexpr int FirstLevel = 21, LastLevel = 24;

    // When unset, the first in the scene.
    Ref<Runtime::OrderFlowController> flow;
    Ref<Runtime::QueueCustomersController> queue;
    /// This component's node when unset.
    Ref<Node> root;
    /// The first label below this component when unset.
    Ref<Label> hintText;
    float fadeSeconds = 0.2f;
    float holdSeconds = 60;

    static bool HasShownHint(int level);
    static void SetShownHint(int level);
    static std::string HintKey(int level);

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsHintDue() const;
    Routine WatchHintRoutine();
    Routine PlayHintForLevel(int level);
};

}  // namespace Zarnel2::UI
