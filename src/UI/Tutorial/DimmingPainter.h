// Paints the tutorial's dimming: one colour all over, with soft-edged openings cut into it.
#pragma once

#include <memory>
#include <optional>

#include "Engine/Render/Texture.h"

namespace Zarnel2::UI {

struct Circle {
    Vec2 centre{0};
    float radius = 0;
};

/// In the overlay's units, from its centre.
struct Dimming {
    Vec2 size{0};
    Color color;
    /// The width of the soft edge on each side of an opening's outline.
    float feather = 0;
    std::optional<Circle> hole;
    std::vector<Rect> windows;

    /// Whether nothing has moved by more than `slack`.
    bool Resembles(const Dimming& other, float slack) const;
};

class DimmingPainter {
public:
    static constexpr int MaxOverlayTextureSize = 512;
    static constexpr float WindowCornerRadius = 34;

    /// Reuses its texture while the size stays the same. An overlay without area leaves the last picture as it is.
    std::shared_ptr<const Texture> Paint(const Dimming& dimming);

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace Zarnel2::UI
