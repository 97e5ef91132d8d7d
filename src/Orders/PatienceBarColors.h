// The colour of a patience bar: green while patience is high, amber in the middle, red when it is low.
#pragma once

#include <string>

#include "Engine/Core/Color.h"

namespace Zarnel2::UI {

struct PatienceBarColors {
    Color high, mid, low;
    // Each is the upper end of its band, and belongs to it.
    float lowThreshold = 0;
    float midThreshold = 0;

    static constexpr PatienceBarColors Default() {
        return {Color::Rgb(0x4CAF50), Color::Rgb(0xFFC107), Color::Rgb(0xF44336), 0.15f, 0.6f};
    }
    /// Reads "RRGGBB". Anything else is white.
    static Color ParseHex(const std::string& hex) { return Color::Parse('#' + hex).value_or(Color::White()); }

    constexpr Color Evaluate(float ratio) const {
        if (ratio <= lowThreshold) return low;
        return ratio <= midThreshold ? mid : high;
    }
};

}  // namespace Zarnel2::UI
