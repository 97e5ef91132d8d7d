/*
 * Puts a sprite and a tint on borrowed images, then drives them all through one shared alpha.
 * `Borrow` fills the list of loans that `Play` runs over, so the borrowing comes first.
 */
#include "UI/Counter/WrongToppingGhost.h"

#include "Engine/Core/Waits.h"
#include "UI/Counter/CupAnimations.h"

namespace Zarnel2::UI {
namespace {

constexpr float ShortestPhase = 0.01f;
constexpr float BlinksPerSecond = 4;
constexpr float DimmestBlink = 0.45f;  // of the peak

}  // namespace

void WrongToppingGhost::Borrow(const Ref<Image>& image, const Sprite* sprite) {
    if (!image || !sprite) return;
    // The loan is made before the tint is put on, because its constructor records the colour that
    // the image has at that moment.
    _loans.emplace_back(*image);
    image->sprite = sprite;
    image->color = _look.wrongToppingFeedbackTint.WithAlpha(1);
    image->SetEnabled(true);
}

Routine WrongToppingGhost::Play() const {
    if (_loans.empty()) co_return;
    const float peak = Clamp01(_look.wrongToppingFeedbackPeakAlpha);
    const float fadeIn = std::max(_look.wrongToppingFeedbackFadeInSeconds, ShortestPhase);
    const float blink = std::max(_look.wrongToppingFeedbackBlinkSeconds, ShortestPhase);
    const float fadeOut = std::max(_look.wrongToppingFeedbackFadeOutSeconds, ShortestPhase);
    // With a peak of 0.8, the alpha is 0.36 where the wave is 0, and 0.8 where it is 1.
    const auto blinking = [&](float f) {
        return peak * Lerp(DimmestBlink, 1.0f, TriangleWave(2 * BlinksPerSecond * blink * f));
    };

    co_await Tween(Clock::Real, fadeIn, [&](float f) { SetGhostAlpha(peak * f); });
    co_await Tween(Clock::Real, blink, [&](float f) { SetGhostAlpha(blinking(f)); });
    // Fades from the alpha at which the blinking ended, wherever in the wave that was, so there is
    // no jump.
    co_await Tween(Clock::Real, fadeOut, [&](float f) { SetGhostAlpha(blinking(1) * (1 - f)); });
}

void WrongToppingGhost::SetGhostAlpha(float alpha) const {
    for (const Loan& loan : _loans) SetAlpha(loan.image, alpha);
}

}  // namespace Zarnel2::UI
