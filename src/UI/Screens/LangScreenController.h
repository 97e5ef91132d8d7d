// The language screen: a button for each language, with the chosen one marked. It sits on the screen's root.
#pragma once

#include <array>

#include "UI/Effects/ButtonPanel.h"

namespace Zarnel2::UI {

class LangScreenController : public ButtonPanel {
public:
    /// In the order of the buttons below.
    static constexpr std::array<std::string_view, 5> ButtonCodes{"en", "zh-Hant", "zh-Hans", "ja", "ko"};

    Ref<Button> englishButton, chineseTrButton, chineseSimpButton, japaneseButton, koreanButton;
    Ref<Button> backButton;
    const Sprite* selectedButtonSprite = nullptr;
    const Sprite* normalButtonSprite = nullptr;
    /// Where one is unset, the button's own background.
    std::array<Ref<Image>, ButtonCodes.size()> buttonBackgrounds;

    void Show() const { GetNode().SetActive(true); }
    void Hide() const;
    void SetLocaleByCode(std::string_view code) const;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshSelectionVisual(); }

    Ref<Button> ButtonAt(std::size_t index) const;
    Ref<Image> BackgroundAt(std::size_t index) const;
    void RefreshSelectionVisual() const;
};

}  // namespace Zarnel2::UI
