// Tells the player that the last level is won, and offers the menu or that level again.
#pragma once

#include "Engine/Canvas/Label.h"
#include "Runtime/Shell/GameBootstrap.h"
#include "Runtime/Shell/GameSaveBridge.h"
#include "UI/Effects/GroupPopup.h"

namespace Zarnel2::UI {

class GameFinishedPopupController : public GroupPopup, public Runtime::GameFinishedNotice {
public:
    static constexpr std::string_view KeyMessage = "game_finished_message";
    static constexpr std::string_view KeyButtonContinue = "game_finished_button_continue";
    static constexpr std::string_view KeyButtonReplay = "game_finished_button_replay";

    Ref<Label> messageText;
    Ref<Button> continueButton, replayButton;
    // All three are searched for when unset.
    Ref<Runtime::OrderFlowController> flow;
    Ref<Runtime::GameBootstrap> bootstrap;
    Ref<Runtime::GameSaveBridge> saveBridge;

    void Show(bool continueButtonActive) override;
    bool IsPopupVisible() const { return IsOpen(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnLevelCompleted(int level);
    void OnContinue() const;
    void OnReplay() const;
    void RefreshTexts() const;
};

}  // namespace Zarnel2::UI
