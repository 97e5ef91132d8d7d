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
}

float Label::PreferredWidth() const {
    return _text.empty() ? 0 : TextMetrics::Measure(FullSizeBlock()).x;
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
    const Conditions conditions{style, color.WithAlpha(1), roomMatters ? room : Vec2{0}, &Localization::Selected()};
    if (_shapedUnder == conditions) return _shaped;
    _shapedUnder = conditions;

    TextBlock block = FullSizeBlock();
    if (style.wrap) {
        block.wrapWidth = std::max(room.x, 1.0f);
        KeepKoreanWordsWhole(block.runs);
    }
    Vec2 size = _text.empty() ? Vec2{0} : TextMetrics::Measure(block);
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
    const Vec2 alignment{static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2};
    const Vec2 min = rect.min + (rect.Size() - textSize) * alignment;
    return {min, min + textSize};
}

void Label::Draw(DrawItem item, DrawList& list) const {
    if (_text.empty()) return;
    const MeasuredText& shaped = ShapeFor(item.rect.Size());
    item.content = &shaped;
    item.rect = PlaceIn(item.rect, shaped.size);
    item.color = Color::White().WithAlpha(item.color.a);  // the runs carry the colour
    list.items.push_back(item);
}

}  // namespace Zarnel2::inline Engine
