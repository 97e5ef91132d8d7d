/*
 * Text is measured at full size on one line and, separately, shaped for the room it is drawn in,
 * where it may wrap and shrink. Each result is kept with the conditions it was made under and used
 * again while they are equal; a new text discards both. Drawing aligns the shaped block within the
 * rectangle.
 */
#include "Engine/Canvas/Label.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Render/TextMetrics.h"
#include "Engine/Services/Localization.h"

namespace Zarnel2::inline Engine {
namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float FitTolerance = 0.5f;

}  // namespace

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _shapedUnder.reset();
    _measuredUnder.reset();
}

float Label::PreferredWidth() const {
    return FullSize().x;
}

Label::Conditions Label::Now(Vec2 room) const {
    // The alpha is left out of the comparison, so a label can fade without being shaped again.
    return {style, color.WithAlpha(1), room, &Localization::Selected()};
}

// The host measures a text afresh each time it is asked, and a word is often measured for its pill and then drawn.
Vec2 Label::FullSize() const {
    if (_text.empty()) return Vec2{0};
    const Conditions conditions = Now(Vec2{0});
    if (_measuredUnder == conditions) return _fullSize;
    _measuredUnder = conditions;
    _fullSize = TextMetrics::Measure(FullSizeBlock());
    return _fullSize;
}

TextBlock Label::FullSizeBlock() const {
    const TextRun run{.text = Utf8::Repaired(_text), .bold = style.bold, .color = color.WithAlpha(1)};
    return {.runs = style.markup ? ParseMarkup(_text, run) : std::vector{run},
            .fontSize = style.fontSize,
            .align = style.align,
            .locale = Localization::Selected().code};
}

const MeasuredText& Label::ShapeFor(Vec2 room) const {
    const bool roomMatters = style.wrap || style.minFontSize > 0;
    // Text that neither wraps nor shrinks has one shape for every room, so resizing its rectangle
    // keeps the stored one.
    const Conditions conditions = Now(roomMatters ? room : Vec2{0});
    if (_shapedUnder == conditions) return _shaped;
    _shapedUnder = conditions;

    TextBlock block = FullSizeBlock();
    if (style.wrap) {
        block.wrapWidth = std::max(room.x, 1.0f);
        KeepKoreanWordsWhole(block.runs);
    }
    Vec2 size = _text.empty() ? Vec2{0} : style.wrap ? TextMetrics::Measure(block) : FullSize();
    const auto overflows = [&] { return size.x > room.x + FitTolerance || size.y > room.y + FitTolerance; };
    while (style.minFontSize > 0 && block.fontSize > style.minFontSize && overflows()) {
        // One line narrows in step with its font, so it can go straight to the size that fits.
        const float step = style.wrap ? ShrinkStep : std::min(ShrinkStep, room.x / size.x);
        block.fontSize = std::max(style.minFontSize, std::floor(block.fontSize * step));
        size = TextMetrics::Measure(block);
    }
    const std::uint64_t hash = Hash(block);
    _shaped = {std::move(block), size, hash};
    return _shaped;
}

Rect Label::PlaceIn(const Rect& rect, Vec2 textSize) const {
    // The vertical share is turned round because y runs up: Top gives 1, Middle 0.5 and Bottom 0.
    const Vec2 alignment{static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
    const Vec2 min = rect.min + (rect.Size() - textSize) * alignment;
    return {min, min + textSize};
}

void Label::Draw(const DrawItem& placed, DrawList& list) const {
    if (_text.empty()) return;
    const MeasuredText& shaped = ShapeFor(placed.rect.Size());
    DrawItem& item = list.items.emplace_back(placed);
    // The item is given the address of the shape held in this label, so the list must be used
    // before the label is shaped again or destroyed.
    item.content = &shaped;
    item.rect = PlaceIn(item.rect, shaped.size);
    item.color = Color::White().WithAlpha(item.color.a);  // the runs carry the colour
}

}  // namespace Zarnel2::inline Engine
