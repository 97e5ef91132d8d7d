/*
 * Opens when the highest level is completed and closes on either button or when the flow restarts.
 * Continue returns to the main menu, while replay restarts the flow at the highest level and
 * saves. The buttons are bound once for the component's life, the flow and language events anew on
 * each enabling.
 */
#include "UI/Screens/GameFinishedPopupController.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Services/Localization.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {
namespace {

// An empty text shows its key, so the label never goes blank.
void ShowTextOrKey(const Ref<Label>& label, std::string_view key) {
    const std::string_view text = Localization::Get(key);
    if (label) label->SetText(text.empty() ? key : text);
}

Ref<Label> LabelOf(const Ref<Button>& button) {
    return button ? button->GetNode().GetInChildren<Label>() : nullptr;
}

}  // namespace

void GameFinishedPopupController::OnCreate() {
    SetOpen(false);
    WhenClicked(continueButton, [this] { OnContinue(); });
    WhenClicked(replayButton, [this] { OnReplay(); });
}

void GameFinishedPopupController::OnEnable() {
    Scene::FindIfUnset(flow);
    Scene::FindIfUnset(bootstrap);
    Scene::FindIfUnset(saveBridge);
    WhileEnabled(Localization::OnLocaleChanged(), [this] { RefreshTexts(); });
    // Without a flow nothing opens the popup from here, but Show still works and the texts still
    // follow the language.
    if (!flow) return;
    WhileEnabled(flow->OnLevelCompleted, [this](int level) { OnLevelCompleted(level); });
    // Left open after an erase, its replay button would carry the new game to the last level.
    WhileEnabled(flow->OnRestarted, [this] { SetOpen(false); });
}

void GameFinishedPopupController::Show(bool continueButtonActive) {
    if (continueButton) continueButton->SetInteractable(continueButtonActive);
    if (replayButton) replayButton->SetInteractable(true);
    SetOpen(true);
    RefreshTexts();
}

void GameFinishedPopupController::OnLevelCompleted(int level) {
    // With a highest level of 30, completing 29 leaves the popup closed.
    if (flow->Config() && level == flow->EffectiveMaxLevel()) Show(true);
}

void GameFinishedPopupController::OnContinue() const {
    SetOpen(false);
    if (bootstrap) bootstrap->ReturnToMainMenu(flow ? flow->CurrentLevel() : 0, "game_finished");
}

void GameFinishedPopupController::OnReplay() const {
    SetOpen(false);
    // Show can also be called from outside, so the game need not be running yet when replay is
    // pressed.
    if (bootstrap) bootstrap->StartGameIfNotStarted();
    if (!flow) return;
    flow->RestartToLevel(flow->EffectiveMaxLevel(), "game_finished_replay");
    // Comes after the restart, so that the save holds the level that the flow has just gone to.
    if (saveBridge) saveBridge->ReadFromFlowAndSave();
}

void GameFinishedPopupController::RefreshTexts() const {
    ShowTextOrKey(messageText, KeyMessage);
    ShowTextOrKey(LabelOf(continueButton), KeyButtonContinue);
    ShowTextOrKey(LabelOf(replayButton), KeyButtonReplay);
}

}  // namespace Zarnel2::UI
