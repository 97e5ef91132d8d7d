/*
 * Wires the panel's buttons, and keeps the toggle, the stored preference and the listener volume
 * in agreement. A flip of the toggle is stored first, then ApplySavedSound reads it back and sets
 * the other two from it. Erasing takes two steps: the first button only opens a confirmation, and
 * the second hands the work to the save bridge.
 */
#include "UI/Screens/SettingsScreenController.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Preferences.h"

namespace Zarnel2::UI {

void SettingsScreenController::OnCreate() {
    if (soundToggle) WhileAlive(soundToggle->OnValueChanged, [this](bool isOn) { OnSoundToggleChanged(isOn); });
    WhenClicked(languageButton, [this] { SetActive(langScreenRoot, true); });
    WhenClicked(backButton, [this] { Hide(false); });
    WhenClicked(eraseProgressButton, [this] { OnEraseProgressPressed(); });
    WhenClicked(eraseConfirmButton, [this] { OnEraseProgressConfirmed(); });
    WhenClicked(eraseCancelButton, [this] { SetActive(eraseConfirmPopupRoot, false); });
    ApplySavedSound();
}

void SettingsScreenController::OnApplicationFocus(bool focused) {
    if (focused) ApplySavedSound();
}

void SettingsScreenController::Show() const {
    // The panel opens without the confirmation, even if that was left active.
    SetActive(eraseConfirmPopupRoot, false);
    GetRoot().ActivateWithAncestors();
    ApplySavedSound();
}

void SettingsScreenController::Hide(bool playClickSound) const {
    if (playClickSound) PlayClick();
    SetActive(eraseConfirmPopupRoot, false);
    SetActive(langScreenRoot, false);
    GetRoot().SetActive(false);
}

void SettingsScreenController::ApplySavedSound() const {
    // With nothing stored the sound is on; a stored value other than 1 mutes it.
    const bool on = Preferences::GetInt(PrefSoundEnabled, 1) == 1;
    Audio::SetListenerVolume(on ? 1 : 0);
    // A notification here would run OnSoundToggleChanged, which calls this method again.
    if (soundToggle) soundToggle->SetOnWithoutNotify(on);
}

void SettingsScreenController::OnSoundToggleChanged(bool isOn) const {
    Preferences::SetInt(PrefSoundEnabled, isOn ? 1 : 0);
    Preferences::Save();
    ApplySavedSound();
}

void SettingsScreenController::OnEraseProgressPressed() const {
    if (eraseConfirmPopupRoot) eraseConfirmPopupRoot->ActivateWithAncestors();
}

void SettingsScreenController::OnEraseProgressConfirmed() {
    // The search waits until an erase is confirmed. The panel closes whether or not a bridge is
    // found.
    Scene::FindIfUnset(gameSaveBridge);
    Scene::FindIfUnset(memoryWallController);
    if (gameSaveBridge) gameSaveBridge->EraseProgressAndRestart(memoryWallController);
    Hide(false);
}

}  // namespace Zarnel2::UI
