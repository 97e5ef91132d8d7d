/*
 * Fills a texture with one colour and cuts openings into it pixel by pixel. Paint maps the
 * overlay's units to texture pixels and turns each opening into a core with a radius: a point for
 * the round hole, a shrunken rectangle for a window. Clear chooses between a soft and a hard edge,
 * and Cut does the writing for both. After the fill a pixel can only get clearer, so the order of
 * the openings doesn't matter.
 */
#include "UI/Tutorial/DimmingPainter.h"

#include <glm/common.hpp>

#include "Engine/Core/Ease.h"

namespace Zarnel2::UI {
namespace {

constexpr float ThinnestFeather = 0.001f;

/// All that lies within `radius` of `core`, in texture pixels. A circle's core is a point.
struct Opening {
    Rect core;
    float radius = 0;

    // Clamping the point to the core gives the core's nearest point, so the distance is 0 anywhere
    // inside it.
    float DistanceFromCore(Vec2 point) const { return glm::distance(point, glm::clamp(point, core.min, core.max)); }
};

/// Halves go to the even neighbour.
Vec2 Rounded(Vec2 value) {
    return {std::nearbyint(value.x), std::nearbyint(value.y)};
}

/// `dimmingAt` gives the part of the dimming that is left at a distance from the core.
template <class Profile>
void Cut(Texture& texture, const Opening& opening, Color color, Profile dimmingAt) {
    const Vec2 size{texture.Width(), texture.Height()};
    // The box has a pixel to spare on each side and is clamped to the texture, so an opening that
    // reaches past the edge writes only to pixels that exist.
    const glm::ivec2 first = glm::clamp(glm::floor(opening.core.min - opening.radius - 1.0f), Vec2{0}, size);
    const glm::ivec2 end = glm::clamp(glm::ceil(opening.core.max + opening.radius + 1.0f), Vec2{0}, size);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float left = dimmingAt(opening.DistanceFromCore({x, y}));
            const Pixel cut = left > 0 ? Pixel::From(color.WithAlpha(color.a * left)) : Pixel{};
            // Where openings overlap, the clearer one holds.
            if (Pixel& pixel = texture.At(x, y); cut.a < pixel.a) pixel = cut;
        }
    }
}

void ClearHard(Texture& texture, const Opening& opening, Color color) {
    const float radius = std::max(1.0f, std::nearbyint(opening.radius));
    const Opening onPixels{{Rounded(opening.core.min), Rounded(opening.core.max)}, radius};
    Cut(texture, onPixels, color, [&](float distance) { return distance <= radius ? 0.0f : 1.0f; });
}

void Clear(Texture& texture, const Opening& opening, Color color, float feather) {
    // With a feather of 0, outer and inner would be equal and the profile below would divide by 0.
    if (feather <= ThinnestFeather) return ClearHard(texture, opening, color);
    // With a radius of 34 and a feather of 6, the dimming is gone up to 28 from the core and full
    // again from 40.
    const float outer = opening.radius + feather;
    const float inner = std::max(0.0f, opening.radius - feather);
    Cut(texture, {opening.core, outer}, color,
        [&](float distance) { return Ease::SmoothStep(Clamp01((distance - inner) / (outer - inner))); });
}

}  // namespace

// Only size and places are compared, so a change of colour, feather or hole radius needs a repaint
// of its own. Windows must match in number and order.
bool Dimming::Resembles(const Dimming& other, float slack) const {
    const auto near = [slack](Vec2 a, Vec2 b) { return glm::distance(a, b) <= slack; };
    const auto sameWindow = [&](const Rect& a, const Rect& b) { return near(a.min, b.min) && near(a.max, b.max); };
    return size == other.size && hole.has_value() == other.hole.has_value() &&
           (!hole || near(hole->centre, other.hole->centre)) &&
           std::equal(windows.begin(), windows.end(), other.windows.begin(), other.windows.end(), sameWindow);
}

std::shared_ptr<const Texture> DimmingPainter::Paint(const Dimming& dimming) {
    const Vec2 fullSize = Rounded(dimming.size);
    if (fullSize.x < 1 || fullSize.y < 1) return _texture;
    // An overlay of 1920 x 1080 gets a scale of 512 / 1920 and a texture of 512 x 288. One whose
    // longer side is 512 or less keeps its size.
    const float scale = std::min(1.0f, MaxOverlayTextureSize / std::max(fullSize.x, fullSize.y));
    const Vec2 size = glm::max(Rounded(fullSize * scale), 1.0f);
    if (!_texture || Vec2{_texture->Width(), _texture->Height()} != size) {
        _texture = std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
    }

    const auto toPixels = [&](Vec2 point) { return (point / dimming.size + 0.5f) * size; };
    const auto clear = [&](const Rect& core, float radius) {
        Clear(*_texture, {{toPixels(core.min), toPixels(core.max)}, radius * scale}, dimming.color,
              dimming.feather * scale);
    };
    _texture->Fill(dimming.color);
    if (dimming.hole) clear({dimming.hole->centre, dimming.hole->centre}, dimming.hole->radius);
    for (const Rect& window : dimming.windows) {
        // A window of 200 x 100 leaves a core of 132 x 32, which the radius of 34 grows back to
        // full size with round corners. A side shorter than 68 gives 0 instead of a negative
        // length.
        clear(Rect::Around(window.Centre(), glm::max(window.Size() - 2 * WindowCornerRadius, 0.0f)),
              WindowCornerRadius);
    }
    _texture->Upload();
    return _texture;
}

}  // namespace Zarnel2::UI
