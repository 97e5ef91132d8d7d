// Shows and hides the help screen.
#pragma once

#include "UI/Effects/ButtonPanel.h"

namespace Zarnel2::UI {

class HelpScreenController : public ButtonPanel {
public:
    /// When unset, the component's own node.
    Ref<Node> helpRoot;
    Ref<Button> backButton;

    void Show() const { GetRoot().ActivateWithAncestors(); }
    void Hide(bool playClickSound) const {
        if (playClickSound) PlayClick();
        GetRoot().SetActive(false);
    }

private:
    void OnCreate() override {
        WhenClicked(backButton, [this] { Hide(false); });
    }

    Node& GetRoot() const { return helpRoot ? *helpRoot : GetNode(); }
};

}  // namespace Zarnel2::UI
