// The base of the popups that hide by turning invisible and untouchable. Their nodes stay active, so they go on
// hearing events while they are closed.
#pragma once

#include "UI/Effects/ButtonPanel.h"

namespace Zarnel2::UI {

class GroupPopup : public ButtonPanel {
public:
    /// When unset, the component's own node.
    Ref<Node> popupGroup;

    bool IsOpen() const { return Group().alpha > 0.01f; }

protected:
    Node& Group() const { return popupGroup ? *popupGroup : GetNode(); }

    void SetOpen(bool open) const {
        Node& group = Group();
        group.alpha = open ? 1 : 0;
        group.SetTouchable(open);
    }
};

}  // namespace Zarnel2::UI
