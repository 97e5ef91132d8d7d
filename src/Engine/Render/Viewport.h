// How the canvas lies on the screen.
//
// Screen points are pixels from the top left. World points are canvas units, y up, from the centre of the stage: the
// 1080 x 1920 rectangle that is always wholly visible and clear of notches. Around it there may be more to see.
#pragma once

#include "Engine/Core/Math.h"

namespace Zarnel2::inline Engine {

inline constexpr Vec2 StageSize{1080, 1920};

struct Viewport {
    Vec2 pixels = StageSize;
    Insets notches;  // in pixels

    float PixelsPerUnit() const {
        const Vec2 fit = SafePixels().Size() / StageSize;
        return std::max(std::min(fit.x, fit.y), 0.001f);
    }

    Vec2 ScreenToWorld(Vec2 point) const { return (point - SafePixels().Centre()) * Vec2{1, -1} / PixelsPerUnit(); }
    Vec2 WorldToScreen(Vec2 point) const { return SafePixels().Centre() + point * Vec2{1, -1} * PixelsPerUnit(); }

    /// The whole screen, in world space.
    Rect Visible() const { return {ScreenToWorld({0, pixels.y}), ScreenToWorld({pixels.x, 0})}; }

private:
    Rect SafePixels() const { return {{notches.left, notches.top}, pixels - Vec2{notches.right, notches.bottom}}; }
};

}  // namespace Zarnel2::inline Engine
