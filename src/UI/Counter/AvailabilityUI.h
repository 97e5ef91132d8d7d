// Switches the counter's buttons on when the cup is ready for them.
#pragma once

#include "Engine/Canvas/Controls.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {

class AvailabilityUI : public Component {
public:
    /// Required.
    Ref<Runtime::OrderFlowController> flow;
    std::vector<Ref<Button>> seasoningButtons, toppingButtons;
    Ref<Button> commitEatInButton, commitSealGoButton;

    void Refresh() const;

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
};

}  // namespace Zarnel2::UI
