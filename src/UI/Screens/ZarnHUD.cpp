/*
 * Turns events from the flow, its hearts and the save bridge into label text, bounces and a combo
 * picture. Text goes through Refresh, which compares the counts with those last shown. Each of the
 * three animations has its own handle, so a new one replaces only its own kind and the others play
 * on.
 */
#include "UI/Screens/ZarnHUD.h"

#include <array>

#include "Engine/Canvas/Build.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ShortText.h"
#include "Engine/Scene/Motion.h"
#include "Engine/Scene/Scene.h"

namespace Zarnel2::UI {
namespace {

constexpr int ComboStep = Runtime::ComboCounter::MilestoneEvery;

/// 0 for a combo of 5, up to 4 for one of 25 or more.
std::size_t TierOf(int combo) {
    // The division rounds down: with steps of 5, a combo of 12 gives 1, and one of 40 gives 7,
    // held at 4.
    return static_cast<std::size_t>(std::clamp(combo / ComboStep - 1, 0, 4));
}

void ShowFraction(const Ref<Label>& label, int count, int total) {
    if (label) label->SetText(FractionText(count, total));
}

}  // namespace

void ZarnHUD::OnCreate() {
    if (!flow) return Log::Error("[ZarnHUD] missing OrderFlowController ref");
    WhileAlive(flow->OnChanged, [this] { Refresh(); });
    WhileAlive(flow->OnLevelCompleted, [this](int) { OnLevelUp(); });
    WhileAlive(flow->OnComboMilestone, [this](int combo) { OnComboMilestone(combo); });
    WhileAlive(flow->Hearts().OnHeartsChanged, [this](int hearts, int) { OnHeartsChanged(hearts); });
    if (saveBridge) WhileAlive(saveBridge->ShopDisplayDataChanged, [this] { Refresh(); });
    // The hearts already held are the baseline, so they cause no bounce.
    _lastHearts = flow->Hearts().Hearts();
}

// The flow asks in every frame, and the counters are spelled again only when one of them has changed.
void ZarnHUD::Refresh() {
    if (!flow) return;
    const Counts counts{flow->Hearts().Hearts(), flow->Hearts().Target(), flow->CurrentLevel(),
                        GetDisplayedMaxLevelCap()};
    // Stores the new counts and compares the old ones in one step. Nothing is stored at first, so
    // the first call writes both labels.
    if (std::exchange(_shown, counts) == counts) return;
    ShowFraction(heartsText, counts.hearts, counts.target);
    ShowFraction(levelText, counts.level, counts.lastLevel);
}

void ZarnHUD::OnHeartsChanged(int hearts) {
    // The mark is not lowered when hearts are lost: after 5, a fall to 3 and a rise to 4 stay
    // still, and 6 bounces.
    if (hearts <= _lastHearts) return;
    _lastHearts = hearts;
    const Ref<Node> counter = heartCounterRoot ? heartCounterRoot : NodeOf(heartsText);
    RestartRoutine(_heartBounceCo, Pulse(counter, Clock::Real, {heartBounceScale, heartBounceDuration}));
}

void ZarnHUD::OnLevelUp() {
    if (!levelText) return;
    const PulseShape bounce{bounceScale, bounceDuration, Ease::OutCubic, Ease::In};
    RestartRoutine(_bounceCo, Pulse(levelText->GetNode(), Clock::Real, bounce));
}

void ZarnHUD::OnComboMilestone(int combo) {
    // Zero divides evenly by the step too, so the lower bound is what keeps it out.
    if (combo < ComboStep || combo % ComboStep != 0) return;
    EnsureComboPopupImage();
    RestartRoutine(_comboPopupCo, ShowComboPopupRoutine(combo));
}

void ZarnHUD::EnsureComboPopupImage() {
    if (comboPopupImage) return;
    comboPopupImage = AddImage(Scene::Root(), "ComboPopup", "", Offset(0, -120));
    // Kept inactive until the routine has given it a sprite.
    comboPopupImage->GetNode().SetActive(false);
}

Routine ZarnHUD::ShowComboPopupRoutine(int combo) {
    const Sprite* sprite = GetComboSprite(combo);
    if (!sprite) {
        Log::Warning("[ZarnHUD] Combo milestone {}: assign comboSprite5/10/15/20/25 in Inspector.", combo);
        co_return;
    }
    comboPopupImage->sprite = sprite;
    comboPopupImage->color = Color::White();
    comboPopupImage->preserveAspect = true;
    comboPopupImage->SetNativeSize();

    const Ref<Node> popup = comboPopupImage->GetNode();
    popup->SetActive(true);
    // The guard hides the picture when the routine ends, also when a newer combo cuts it short.
    const Finally hide([popup] { SetActive(popup, false); });
    co_await Tween(Clock::Real, comboFadeInDuration, [&](float f) {
        if (!popup) return;
        popup->alpha = f;
        popup->scale = Lerp(comboScaleFrom, comboScaleTo, f);
    });
    // Only the hold depends on the combo: with the defaults, 10 stays for 0.25 + 1.2 + 0.2 = 1.65
    // seconds in all.
    co_await WaitFor(Clock::Real, GetComboDuration(combo));
    co_await FadeTo(popup, 0, Clock::Real, comboFadeOutDuration);
}

const Sprite* ZarnHUD::GetComboSprite(int combo) const {
    // Without a top picture, a combo of 30 falls back to the first one, while exactly 25 yields
    // null and ends in the warning.
    if (combo > 25 && !comboSprite25) return comboSprite5;
    return std::array{comboSprite5, comboSprite10, comboSprite15, comboSprite20, comboSprite25}[TierOf(combo)];
}

float ZarnHUD::GetComboDuration(int combo) const {
    return std::array{combo5Duration, combo10Duration, combo15Duration, combo20Duration,
                      combo25Duration}[TierOf(combo)];
}

}  // namespace Zarnel2::UI
