// The settings panel: sound, language and the erase of progress. The stored sound choice holds from the moment this
// component wakes, whether or not the panel is ever opened.
#pragma once

#include "Runtime/Shell/GameSaveBridge.h"
#include "UI/Effects/ButtonPanel.h"

namespace Zarnel2::UI {

class SettingsScreenController : public ButtonPanel {
public:
    static constexpr std::string_view PrefSoundEnabled = "settings_sound_enabled";

    /// When unset, the component's own node.
    Ref<Node> settingsRoot;
    Ref<Toggle> soundToggle;
    Ref<Button> languageButton, backButton, eraseProgressButton, eraseConfirmButton, eraseCancelButton;
    Ref<Node> langScreenRoot;
    Ref<Node> eraseConfirmPopupRoot;
    // Both are searched for when unset.
    Ref<Runtime::GameSaveBridge> gameSaveBridge;
    Ref<Runtime::ErasableMemoryWall> memoryWallController;

    bool IsOpen() const { return GetRoot().IsActiveSelf(); }
    void Show() const;
    /// Closes what was opened over the panel too.
    void Hide(bool playClickSound) const;
    void ApplySavedSound() const;

private:
    void OnCreate() override;
    void OnEnable() override { ApplySavedSound(); }
    void OnStart() override { ApplySavedSound(); }
    void OnApplicationFocus(bool focused) override;

    void OnSoundToggleChanged(bool isOn) const;
    void OnEraseProgressPressed() const;
    void OnEraseProgressConfirmed();

    Node& GetRoot() const { return settingsRoot ? *settingsRoot : GetNode(); }
};

}  // namespace Zarnel2::UI
