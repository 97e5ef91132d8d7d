/*
 * Swaps a portrait between its open and its shut eyes, with a random wait before each swap.
 */
#include "UI/Customers/CustomerBlinkRoutine.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Waits.h"

namespace Zarnel2::UI {
namespace {

WaitFor WaitBetween(float minSeconds, float maxSeconds) {
    // Bounds of 0 and 0 become 0.01 and 0.01, and a maximum below the minimum is raised to it, so
    // the range is never reversed.
    const float shortest = std::max(0.01f, minSeconds);
    return {Clock::Real, Random::Range(shortest, std::max(shortest, maxSeconds))};
}

}  // namespace

Routine CustomerBlinkRoutine::Run(Ref<Image> image, const Sprite* blinkSprite,
                                  std::function<const Sprite*()> baseSprite, Timing timing) {
    while (image && blinkSprite) {
        co_await WaitBetween(timing.intervalMin, timing.intervalMax);
        // Checked again, since the image or its sprite may have gone during the wait.
        if (!image || !baseSprite || !baseSprite()) co_return;
        image->sprite = blinkSprite;
        co_await WaitBetween(timing.durationMin, timing.durationMax);
        if (const Sprite* open = baseSprite(); image && open) image->sprite = open;
    }
}

}  // namespace Zarnel2::UI
