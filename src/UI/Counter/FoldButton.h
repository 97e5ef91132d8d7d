// Folds a panel away, or out again, at each click.
#pragma once

#include "Engine/Canvas/Pointer.h"

namespace Zarnel2::UI {

class FoldButton : public Component, public ClickHandler {
public:
    Ref<Node> panel;

    void OnPointerClick(const PointerEvent&) override {
        if (panel) panel->SetActive(!panel->IsActiveSelf());
    }
};

}  // namespace Zarnel2::UI
