/*
 * Gives each kind of content an id and a native size, and paints it into a bitmap with a gutter
 * round it. Sprites and texts go to the rasteriser, which may put them off; textures are copied
 * and solids filled on the spot. The gutter comes last, since it may repeat the pixels painted
 * inside it.
 */
#include "Engine/Render/Subject.h"

#include <glm/common.hpp>

namespace Zarnel2::inline Engine {
namespace {

constexpr Vec2 SolidSize{4};
constexpr float OverhangInEms = 0.15f;
constexpr Pixel White{255, 255, 255, 255};

void CopyTexture(const Texture& texture, Bitmap& into) {
    const Int2 size = into.size - 2 * Subject::Gutter;
    for (int y = 0; y < size.y; ++y) {
        // Takes the nearest texel and turns the rows over: a texture 2 high in a picture 4 high
        // gives rows 1, 1, 0, 0.
        const int row = texture.Height() - 1 - y * texture.Height() / size.y;
        for (int x = 0; x < size.x; ++x) {
            const auto index = static_cast<std::size_t>(row * texture.Width() + x * texture.Width() / size.x);
            into.At(x + Subject::Gutter, y + Subject::Gutter) = Premultiplied(texture.Pixels()[index]);
        }
    }
}

void FillGutter(Bitmap& bitmap, bool transparent) {
    static_assert(Subject::Gutter == 1);
    const Int2 last = bitmap.size - 1;
    const auto fill = [&](int x, int y) {
        // An opaque gutter copies the nearest inner pixel, corners included: (0, 0) takes (1, 1).
        // It needs at least one pixel inside.
        bitmap.At(x, y) = transparent ? Pixel{} : bitmap.At(std::clamp(x, 1, last.x - 1), std::clamp(y, 1, last.y - 1));
    };
    for (int x = 0; x <= last.x; ++x) {
        fill(x, 0);
        fill(x, last.y);
    }
    for (int y = 0; y <= last.y; ++y) {
        fill(0, y);
        fill(last.x, y);
    }
}

}  // namespace

std::uint64_t Subject::Id() const {
    std::uint64_t identity = 0;
    // A tiled sprite has another gutter than a plain one, so it needs an id of its own.
    if (const auto* draw = As<SpriteDraw>()) identity = reinterpret_cast<std::uintptr_t>(draw->sprite) + IsTiled();
    if (const auto* text = As<const MeasuredText*>()) identity = (*text)->hash;
    if (const auto* texture = As<const Texture*>()) identity = reinterpret_cast<std::uintptr_t>(*texture);
    // The index keeps kinds apart whose identities are equal. Solids all have identity 0, and so
    // share one picture.
    return identity * std::variant_size_v<Content> + _content.index();
}

Vec2 Subject::NativeSize() const {
    if (const auto* draw = As<SpriteDraw>()) return draw->sprite->size;
    if (const auto* text = As<const MeasuredText*>()) return (*text)->size + 2 * Overhang();
    if (const auto* texture = As<const Texture*>()) return {(*texture)->Width(), (*texture)->Height()};
    return SolidSize;
}

float Subject::Overhang() const {
    const auto* text = As<const MeasuredText*>();
    return text ? (*text)->block.fontSize * OverhangInEms : 0;
}

bool Subject::Paint(Rasteriser& rasteriser, Vec2 extent, Bitmap& into) const {
    into.Resize(Int2(glm::ceil(extent)) + 2 * Gutter);
    // The bitmap is rounded up but the scale is not: an extent of 10.4 gets 13 pixels with its
    // gutter, and is painted 10.4 wide.
    const Vec2 scale = extent / NativeSize();
    const Imprint imprint{.origin = Vec2{Gutter} + Overhang() * scale, .scale = scale, .mayBeKept = FadesAtEdges()};

    bool painted = true;
    if (const auto* draw = As<SpriteDraw>()) painted = rasteriser.Paint(*draw->sprite, imprint, into);
    if (const auto* text = As<const MeasuredText*>()) painted = rasteriser.Paint(**text, imprint, into);
    if (const auto* texture = As<const Texture*>()) {
        into.Clear();
        CopyTexture(**texture, into);
    }
    if (As<SolidDraw>()) into.Fill(White);
    if (!painted) return false;
    if (!into.isKept && into.pixels.empty()) into.Clear();  // a host that had nothing to paint
    if (!into.isKept) FillGutter(into, FadesAtEdges());
    return true;
}

}  // namespace Zarnel2::inline Engine
