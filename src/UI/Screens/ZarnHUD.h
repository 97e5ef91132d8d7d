// The heads-up display: hearts, level and the combo picture. It only listens, and moves on real time.
#pragma once

#include <optional>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Shell/GameSaveBridge.h"

namespace Zarnel2::UI {

class ZarnHUD : public Component {
public:
    Ref<Runtime::OrderFlowController> flow;
    /// Gives the last level that is shown.
    std::shared_ptr<const Runtime::ZarnConfigSO> config;
    Ref<Runtime::GameSaveBridge> saveBridge;

    Ref<Label> heartsText, levelText;
    /// When unset, the hearts' label bounces alone.
    Ref<Node> heartCounterRoot;
    float bounceDuration = 0.35f;
    float bounceScale = 1.4f;
    float heartBounceDuration = 0.2f;
    float heartBounceScale = 1.12f;

    /// Made when it is first needed, if unset.
    Ref<Image> comboPopupImage;
    const Sprite* comboSprite5 = nullptr;
    const Sprite* comboSprite10 = nullptr;
    const Sprite* comboSprite15 = nullptr;
    const Sprite* comboSprite20 = nullptr;
    const Sprite* comboSprite25 = nullptr;
    float comboFadeInDuration = 0.25f;
    float comboFadeOutDuration = 0.2f;
    float comboScaleFrom = 0.8f;
    float comboScaleTo = 1;
    float combo5Duration = 1;
    float combo10Duration = 1.2f;
    float combo15Duration = 1.4f;
    float combo20Duration = 1.5f;
    float combo25Duration = 1.6f;

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    void Refresh();
    void OnHeartsChanged(int hearts);
    void OnLevelUp();
    void OnComboMilestone(int combo);

    void EnsureComboPopupImage();
    Routine ShowComboPopupRoutine(int combo);

    int GetDisplayedMaxLevelCap() const {
        return config ? config->LastLevel() : Runtime::ZarnConfigSO::LastLevelWithoutConfig;
    }
    const Sprite* GetComboSprite(int combo) const;
    float GetComboDuration(int combo) const;

    /// What the two counters spell.
    struct Counts {
        int hearts, target, level, lastLevel;

        friend bool operator==(const Counts&, const Counts&) = default;
    };

    /// The highest count seen so far; the counter bounces only above it.
    int _lastHearts = 0;
    std::optional<Counts> _shown;
    RoutineHandle _bounceCo, _heartBounceCo, _comboPopupCo;
};

}  // namespace Zarnel2::UI
