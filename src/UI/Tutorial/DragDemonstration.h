// A hand that shows, over and over while its node is active, what to drag where.
#pragma once

#include "Engine/Canvas/Image.h"
#include "UI/Tutorial/TutorialFocusStepSettings.h"

namespace Zarnel2::UI {

/// Its node's pivot is the fingertip.
class DragDemonstration : public Component {
public:
    /// Asked anew before each showing. The hand rests out of sight while either names nothing.
    Locator from, to;
    /// Shows the picture of what is dragged.
    Ref<Image> carried;

private:
    void OnEnable() override { StartRoutine(RepeatRoutine()); }
    Routine RepeatRoutine();
    Routine ShowOnce(Ref<Node> item, Vec2 goal);
};

}  // namespace Zarnel2::UI
