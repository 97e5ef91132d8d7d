// Makes a portrait blink at random intervals of real time.
#pragma once

#include "Engine/Canvas/Image.h"

namespace Zarnel2::UI {

struct CustomerBlinkRoutine {
    /// In seconds.
    struct Timing {
        float intervalMin, intervalMax;  // eyes open
        float durationMin, durationMax;  // eyes shut
    };

    /// Runs until it is stopped, or until there is nothing to show. `baseSprite` is asked each time the eyes open, so
    /// a portrait that changed in mid-blink opens to its new sprite.
    static Routine Run(Ref<Image> image, const Sprite* blinkSprite, std::function<const Sprite*()> baseSprite,
                       Timing timing);
};

}  // namespace Zarnel2::UI
