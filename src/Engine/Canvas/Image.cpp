/*
 * Both draw methods copy the placed item into the list and then give it their picture, or add
 * nothing if there is none.
 */
#include "Engine/Canvas/Image.h"

namespace Zarnel2::inline Engine {

void Image::Draw(const DrawItem& placed, DrawList& list) const {
    if (!sprite) return;
    DrawItem& item = list.items.emplace_back(placed);
    if (preserveAspect) {
        const Vec2 room = item.rect.Size() / sprite->size;
        item.rect = Rect::Around(item.rect.Centre(), sprite->size * std::min(room.x, room.y));
    }
    // This flips about the rectangle's own centre: with that at 50, a point at 30 lands on 70.
    if (mirrored) item.transform = item.transform * Transform{.x = {-1, 0}, .origin = {item.rect.Centre().x * 2, 0}};
    item.content = SpriteDraw{sprite, fit, Clamp01(fillAmount.value_or(1))};
}

void RawImage::Draw(const DrawItem& placed, DrawList& list) const {
    if (!texture) return;
    list.items.emplace_back(placed).content = texture.get();
}

}  // namespace Zarnel2::inline Engine
