// Keeps the main menu's two buttons in the player's language.
#pragma once

#include "Engine/Services/Localization.h"
#include "UI/Screens/LocalizedLabel.h"

namespace Zarnel2::UI {

// Serves both labels with one subscription, so neither needs a component of its own.
class MainScreenLocalizedLabels : public Component {
public:
    static constexpr std::string_view KeyStart = "button_start";
    static constexpr std::string_view KeyLanguage = "button_language";

    Ref<Label> startButtonText, languageButtonText;

private:
    void OnEnable() override {
        WhileEnabled(Localization::OnLocaleChanged(), [this] { Refresh(); });
        // Catches up with a change of language made while the menu was disabled.
        Refresh();
    }

    void Refresh() const {
        // An unset label or an unknown key is passed over without holding up the other label.
        ShowLocalized(startButtonText, KeyStart);
        ShowLocalized(languageButtonText, KeyLanguage);
    }
};

}  // namespace Zarnel2::UI
