// The base of the components that answer a screen's buttons.
#pragma once

#include "Engine/Canvas/Controls.h"
#include "UI/Effects/UIButtonClickSound.h"

namespace Zarnel2::UI {

class ButtonPanel : public Component {
public:
    Ref<UIButtonClickSound> buttonClickSound;

protected:
    void PlayClick() const {
        if (buttonClickSound) buttonClickSound->Play();
    }

    /// From now on a press of the button, if there is one, clicks and then runs the action.
    void WhenClicked(const Ref<Button>& button, std::function<void()> action) {
        if (!button) return;
        WhileAlive(button->OnClick, [this, action = std::move(action)] {
            PlayClick();
            action();
        });
    }
};

}  // namespace Zarnel2::UI
