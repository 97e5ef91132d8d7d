/*
 * Pauses by setting the game's time scale to zero and showing the pause screen. Buttons and the
 * escape key both go through OpenPause and ClosePause, whose shared step keeps the flag, the time
 * scale and the screen together. Restart and menu close the pause first and then hand over to the
 * save bridge, the flow or the bootstrap.
 */
#include "UI/Screens/PauseController.h"

#include "Engine/Canvas/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Shell/GameBootstrap.h"
#include "Runtime/Shell/GameSaveBridge.h"
#include "UI/Screens/HelpScreenController.h"
#include "UI/Screens/SettingsScreenController.h"
#include "UI/Shop/CustomizePopupController.h"

namespace Zarnel2::UI {
namespace {

// A press without its screen leaves a warning in the log instead of passing unnoticed.
template <class Screen>
void ShowOrWarn(const Ref<Screen>& screen, std::string_view button, std::string_view missing) {
    if (screen) {
        screen->Show();
    } else {
        Log::Warning("[PauseController] {}: assign {} in the inspector.", button, missing);
    }
}

}  // namespace

void PauseController::OnCreate() {
    SetActive(pauseScreenRoot, false);
    WhenClicked(resumeButton, [this] { ClosePause(); });
    WhenClicked(restartButton, [this] { OnRestart(); });
    WhenClicked(menuButton, [this] { OnMenu(); });
    WhenClicked(settingsButton, [this] { ShowOrWarn(settingsController, "Settings button", "Settings Controller"); });
    WhenClicked(helpButton, [this] { ShowOrWarn(helpScreenController, "Help", "Help Screen Controller"); });
    WhenClicked(customizeButton,
                [this] { ShowOrWarn(customizePopupController, "Customize", "Customize Popup Controller"); });
    if (!helpButton) Log::Error("[PauseController] Help button must be assigned.");
}

void PauseController::OnEnable() {
    if (pauseScreenRoot && pauseScreenRoot->IsActiveSelf()) Time::SetScale(0);
    if (saveBridge) WhileEnabled(saveBridge->ShopDisplayDataChanged, [this] { RefreshCustomizeButton(); });
    RefreshCustomizeButton();
}

void PauseController::OnUpdate() {
    // Escape counts only once the game has started, so it can't pause the main menu.
    if (!pauseOnEscape || !bootstrap || !bootstrap->IsGameStarted() || !Input::EscapePressed()) return;
    if (_paused) {
        ClosePause();
    } else {
        OpenPause();
    }
}

void PauseController::OpenPause() {
    // Without a screen to show, time would stop with no button to resume it.
    if (!pauseScreenRoot) return;
    ApplyPauseState(true);
    RefreshCustomizeButton();
    Runtime::ZarnGameAnalytics::LogUiPauseOpen(LevelOrZero());
}

void PauseController::ClosePause() {
    Runtime::ZarnGameAnalytics::LogUiPauseClose(LevelOrZero());
    ApplyPauseState(false);
}

void PauseController::OnRestart() {
    // Sets time going again before the restart; otherwise the new attempt would begin at a time
    // scale of zero.
    ClosePause();
    // The save bridge goes back to the last milestone; the flow alone can only restart the current
    // level.
    if (saveBridge) {
        saveBridge->RestartToLastMilestone();
    } else if (flow) {
        flow->RestartCurrentLevel();
    }
}

void PauseController::OnMenu() {
    ClosePause();
    if (bootstrap) bootstrap->ReturnToMainMenu(LevelOrZero(), "pause_menu");
}

void PauseController::ApplyPauseState(bool paused) {
    _paused = paused;
    // Closing sets the scale to 1, whatever it was before the pause.
    Time::SetScale(paused ? 0 : 1);
    SetActive(pauseScreenRoot, paused);
}

void PauseController::RefreshCustomizeButton() const {
    // Usable only with a flow that has its config. Checked again on enabling, on each opening and
    // when the shop's display data changes, since the config may come later.
    if (customizeButton) customizeButton->SetInteractable(flow && flow->Config());
}

// Without a flow, the analytics and the return to the menu are given level 0.
int PauseController::LevelOrZero() const {
    return flow ? flow->CurrentLevel() : 0;
}

}  // namespace Zarnel2::UI
