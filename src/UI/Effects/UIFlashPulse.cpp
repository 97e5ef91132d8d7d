/*
 * Blends an image's colour and scale towards a peak and back, again and again, over a random
 * length between the two limits.
 */
#include "UI/Effects/UIFlashPulse.h"

#include "Engine/Core/Guards.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"

namespace Zarnel2::UI {

namespace {

constexpr float ThrobsPerSecond = 3;

}  // namespace

void UIFlashPulse::Flash(Ref<Image> image) {
    if (image) StartRoutine(FlashRoutine(image, Random::Range(minSeconds, maxSeconds)));
}

Routine UIFlashPulse::FlashRoutine(Ref<Image> image, float seconds) const {
    const AtRest color(*image, image->color);
    const AtRest scale(image->GetNode(), image->GetNode().scale);
    co_await Tween(Clock::Game, seconds, [&](float f) {
        // The image can go away between two frames of the tween.
        if (!image) return;
        // The argument grows by 2 for each throb: over one second it runs from 0 to 6. Both blends
        // start from the values at rest, so the throbs don't add up.
        const float strength = TriangleWave(2 * ThrobsPerSecond * seconds * f);
        image->color = Lerp(*color, flashColor, strength);
        image->GetNode().scale = *scale * Lerp(1.0f, scaleMultiplier, strength);
    });
}

}  // namespace Zarnel2::UI
