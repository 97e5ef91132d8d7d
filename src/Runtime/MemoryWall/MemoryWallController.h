// Keeps the memory wall, its lamp and its bulbs in step with the levels that the player completes.
#pragma once

#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Shell/ShellPorts.h"
#include "UI/Shop/MemoryWallView.h"

namespace Zarnel2::Runtime {

class MemoryWallController : public Component, public ErasableMemoryWall {
public:
    Ref<OrderFlowController> flow;
    /// When unset, the first one on or below this node.
    Ref<UI::MemoryWallView> wallView;
    Ref<Node> deskLamp;
    Ref<Node> frameWithLightBulbs;

    void ReloadAfterEraseProgress() override;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnLevelCompleted(int level);
    void ApplyVisualState() const;

    Domain::MemoryWallState _state;
};

}  // namespace Zarnel2::Runtime
