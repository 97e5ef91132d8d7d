/*
 * Tells which sprite or words a node visibly shows in one drawn frame. SpriteOn and WordsOn both
 * rely on ItemOf, which looks for the node's item in the draw list and gives up when something
 * opaque was drawn over the node's centre. The draw list is held by reference, so it must outlive
 * the Sight.
 */
#include "Player/Sight.h"

#include <array>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"

namespace Zarnel2::Autoplay {
namespace {

// Anything fainter neither counts as seen nor hides what is under it.
constexpr float LeastLegibleAlpha = 0.5f;
constexpr std::array OpaqueSprites{"bubbles/order", "bubbles/reaction", "ui/banner", "ui/panel", "shop/memory_board"};

const Sprite* SpriteOf(const DrawItem& item) {
    const auto* draw = std::get_if<SpriteDraw>(&item.content);
    return draw ? draw->sprite : nullptr;
}

const MeasuredText* TextOf(const DrawItem& item) {
    const auto* text = std::get_if<const MeasuredText*>(&item.content);
    return text ? *text : nullptr;
}

// Only the listed sprites cover anything; all others are looked through, however solid they are
// drawn.
bool Covers(const DrawItem& item, Vec2 point) {
    const Sprite* sprite = SpriteOf(item);
    return sprite && item.color.a >= LeastLegibleAlpha && item.transform.Bounds(item.rect).Contains(point) &&
           std::ranges::find(OpaqueSprites, sprite->name) != OpaqueSprites.end();
}

}  // namespace

std::string_view Sight::SpriteOn(const Node& node) const {
    const DrawItem* item = ItemOf(node);
    return item && SpriteOf(*item) ? SpriteOf(*item)->name : std::string_view();
}

std::string Sight::WordsOn(const Node& node) const {
    const DrawItem* item = ItemOf(node);
    if (!item || !TextOf(*item)) return {};
    std::string words;
    for (const TextRun& run : TextOf(*item)->block.runs) words += run.text;
    return words;
}

const DrawItem* Sight::ItemOf(const Node& node) const {
    const Vec2 centre = node.WorldRect().Centre();
    if (!_drawn.viewport.Visible().Contains(centre)) return nullptr;
    const Ref<Image> image = node.Get<Image>();
    const Ref<Label> label = node.Get<Label>();
    // Runs from the last item drawn to the first, so that whatever lies over the node is met
    // before the node's own item.
    for (auto item = _drawn.items.rbegin(); item != _drawn.items.rend(); ++item) {
        // A sprite or shaped text is matched by its address. Several nodes can show the same
        // sprite, so the item's origin must also lie less than one unit from the node.
        const bool alike = image ? SpriteOf(*item) == image->sprite : label && TextOf(*item) == &label->Shaped();
        if (alike && glm::distance(item->transform.origin, node.WorldPosition()) < 1) {
            return item->color.a >= LeastLegibleAlpha ? &*item : nullptr;
        }
        // Asked only after the match, or a node that shows one of the opaque sprites would hide
        // itself.
        if (Covers(*item, centre)) break;
    }
    return nullptr;
}

}  // namespace Zarnel2::Autoplay
