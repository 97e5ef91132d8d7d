/*
 * Ties each button to a locale code by their shared index. A press selects and stores that locale,
 * then marks the buttons afresh; enabling the screen marks them too.
 */
#include "UI/Screens/LangScreenController.h"

#include "UI/Screens/LanguageChoice.h"

namespace Zarnel2::UI {

void LangScreenController::OnCreate() {
    // Bound without WhenClicked, as Hide and SetLocaleByCode play the click themselves.
    if (backButton) WhileAlive(backButton->OnClick, [this] { Hide(); });
    for (std::size_t i = 0; i < ButtonCodes.size(); ++i) {
        if (const Ref<Button> button = ButtonAt(i)) {
            WhileAlive(button->OnClick, [this, i] { SetLocaleByCode(ButtonCodes[i]); });
        }
    }
}

void LangScreenController::Hide() const {
    PlayClick();
    GetNode().SetActive(false);
}

void LangScreenController::SetLocaleByCode(std::string_view code) const {
    PlayClick();
    // A code that no locale has changes nothing and stores nothing.
    if (const Locale* locale = Localization::FindLocale(code)) LanguageChoice::SelectAndRemember(*locale);
    RefreshSelectionVisual();
}

Ref<Button> LangScreenController::ButtonAt(std::size_t index) const {
    // Must keep the order of ButtonCodes: index 2 is "zh-Hans" and chineseSimpButton. The index is
    // not checked, so callers stay below the number of codes.
    return std::array{englishButton, chineseTrButton, chineseSimpButton, japaneseButton, koreanButton}[index];
}

Ref<Image> LangScreenController::BackgroundAt(std::size_t index) const {
    const Ref<Button> button = ButtonAt(index);
    // A background set by hand wins over the button's own; with neither the result is null, which
    // the caller skips.
    return buttonBackgrounds[index] || !button ? buttonBackgrounds[index] : button->targetGraphic;
}

void LangScreenController::RefreshSelectionVisual() const {
    if (!selectedButtonSprite || !normalButtonSprite) return;
    for (std::size_t i = 0; i < ButtonCodes.size(); ++i) {
        const bool selected = ButtonCodes[i] == Localization::Selected().code;
        if (const Ref<Image> image = BackgroundAt(i)) {
            image->sprite = selected ? selectedButtonSprite : normalButtonSprite;
        }
    }
}

}  // namespace Zarnel2::UI
