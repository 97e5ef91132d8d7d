// Gives the button on its node one action on the order flow.
#pragma once

#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {

class ButtonCall : public Component {
public:
    enum class ActionType {
        SelectLeft,
        SelectRight,
        SetNoodle,
        SetSeasoning,
        ToggleTopping,
        SetWrapper,
        CommitEatIn,
        CommitSealGo,
        NewOrder,
        ClearCup,
        DebugCompleteLevel,
        DebugSetLevel,
        RestartToLevel,
        DebugResetTutorial,
    };

    explicit ButtonCall(Ref<Runtime::OrderFlowController> target = {}, ActionType type = ActionType::SelectLeft,
                        std::string argument = {})
        : flow(target), action(type), value(std::move(argument)) {}

    Ref<Runtime::OrderFlowController> flow;
    ActionType action;
    /// An ingredient's id or a level's number, for the actions that take one.
    std::string value;

    void Call() const;

private:
    void OnCreate() override;

    void Dispatch() const;
};

}  // namespace Zarnel2::UI
