#include "Host/Desktop/Drawing/Typesetter.h"

#include <array>
#include <optional>

#include <hb-ot.h>

#include "Engine/Core/Utf8.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its caches by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace Zarnel2::Desktop {
namespace {

/// All text is set at this size and then scaled, since Pango searches for its fonts anew at each size.
constexpr float Em = 64;
/// In ems. Left to the fonts, a line would grow as soon as it held one ideograph.
constexpr float LineHeight = 1.25f;

struct Script {
    std::string_view locale;
    const char* language;
    const char* family;
    /// Chinese, Japanese or Korean.
    bool eastAsian = true;
};

constexpr std::array Scripts{
    Script{"zh-Hans", "zh-cn", "Noto Sans CJK SC"},
    Script{"zh-Hant", "zh-tw", "Noto Sans CJK TC"},
    Script{"ja", "ja", "Noto Sans CJK JP"},
    Script{"ko", "ko", "Noto Sans CJK KR"},
};

Script ScriptOf(std::string_view locale) {
    const auto found = std::ranges::find(Scripts, locale, &Script::locale);
    return found != Scripts.end() ? *found : Script{locale, "en", Scripts.front().family, false};
}

float ScaleOf(const TextBlock& block) {
    return block.fontSize / Em;
}

PangoAlignment AlignmentOf(TextAlign align) {
    if (align == TextAlign::Centre) return PANGO_ALIGN_CENTER;
    return align == TextAlign::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

PangoAttribute* Foreground(Color color) {
    const auto channel = [](float value) { return static_cast<guint16>(Clamp01(value) * 0xFFFF); };
    return pango_attr_foreground_new(channel(color.r), channel(color.g), channel(color.b));
}

void Span(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, attribute);
}

PangoAttribute* Families(const TextRun& run, const Script& script, bool scriptFirst) {
    // Quicksand's regular weight is too thin to read on a small screen.
    const std::string quicksand = run.bold ? "Quicksand" : "Quicksand Medium,Quicksand";
    const std::string families = scriptFirst ? script.family + (',' + quicksand) : quicksand + ',' + script.family;
    return pango_attr_family_new(families.c_str());
}

/// Marks that both faces have. Quicksand sets them narrow and on the baseline, where Chinese, Japanese and Korean want
/// them as wide as an ideograph and centred in it.
bool IsSharedPunctuation(char32_t character) {
    return character >= U'\u2000' && character <= U'\u206F';
}

/// Each stretch of shared punctuation goes to the script's own face first. Pango takes the later of two families.
void AddPunctuationFaces(PangoAttrList* attributes, const Script& script, const TextRun& run, std::size_t start) {
    std::string_view rest = run.text;
    std::optional<std::size_t> stretch;
    const auto close = [&](std::size_t end) {
        if (stretch) Span(attributes, Families(run, script, true), *stretch, end);
        stretch.reset();
    };
    while (!rest.empty()) {
        const std::size_t at = start + run.text.size() - rest.size();
        if (!IsSharedPunctuation(Utf8::Next(rest))) {
            close(at);
        } else if (!stretch) {
            stretch = at;
        }
    }
    close(start + run.text.size());
}

void AddStyle(PangoAttrList* attributes, const TextBlock& block, const TextRun& run, std::size_t start) {
    const Script script = ScriptOf(block.locale);
    for (PangoAttribute* attribute : {
             Families(run, script, false),
             pango_attr_language_new(pango_language_from_string(script.language)),
             pango_attr_weight_new(run.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM),
             pango_attr_style_new(run.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL),
             pango_attr_size_new_absolute(pango_units_from_double(Em)),
             pango_attr_line_height_new_absolute(pango_units_from_double(Em * LineHeight)),
             pango_attr_insert_hyphens_new(false),
             Foreground(run.color),
         }) {
        Span(attributes, attribute, start, start + run.text.size());
    }
    if (script.eastAsian) AddPunctuationFaces(attributes, script, run, start);
}

PangoRectangle BoundsOf(PangoLayout* layout) {
    PangoRectangle bounds;
    pango_layout_get_extents(layout, nullptr, &bounds);
    return bounds;
}

void UseColorOf(cairo_t* cairo, const PangoItem& item) {
    for (const GSList* link = item.analysis.extra_attrs; link; link = link->next) {
        const PangoAttrColor* attribute = pango_attribute_as_color(static_cast<PangoAttribute*>(link->data));
        if (!attribute) continue;
        const PangoColor& color = attribute->color;
        cairo_set_source_rgb(cairo, color.red / 65535.0, color.green / 65535.0, color.blue / 65535.0);
    }
}

// Traced unscaled, so that every scale shares Cairo's cache of glyphs, and on a surface without bounds, because Cairo
// drops the glyphs that lie beyond them.
Owned<cairo_path_t, cairo_path_destroy> OutlinesOf(const PangoGlyphItem& run) {
    const Owned<cairo_surface_t, cairo_surface_destroy> plane(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> tracer(cairo_create(plane.get()));
    pango_cairo_glyph_string_path(tracer.get(), run.item->analysis.font, run.glyphs);
    return Owned<cairo_path_t, cairo_path_destroy>(cairo_copy_path(tracer.get()));
}

/// An emoji font's glyphs are coloured pictures, which have no outlines to fill.
bool IsPictures(PangoFont* font) {
    return hb_ot_color_has_png(hb_font_get_face(pango_font_get_hb_font(font)));
}

// Letters are filled as outlines, because Cairo would move each glyph to a whole pixel and so spoil the spacing of
// small text. Pictures are painted as they are, with a white source, since Cairo multiplies them by it.
void DrawRun(cairo_t* cairo, const PangoGlyphItem& run, double x, double baseline) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    cairo_matrix_t placed = matrix;
    cairo_matrix_translate(&placed, x, baseline);
    placed.y0 = std::round(placed.y0);  // letters that stand on a whole pixel have crisp feet
    cairo_set_matrix(cairo, &placed);
    if (IsPictures(run.item->analysis.font)) {
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_move_to(cairo, 0, 0);
        pango_cairo_show_glyph_string(cairo, run.item->analysis.font, run.glyphs);
    } else {
        cairo_append_path(cairo, OutlinesOf(run).get());
        UseColorOf(cairo, *run.item);
        cairo_fill(cairo);
    }
    cairo_set_matrix(cairo, &matrix);
}

}  // namespace

Typesetter::Typesetter() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context.get(), options.get());
    pango_context_set_round_glyph_positions(_context.get(), false);
}

Owned<PangoLayout, g_object_unref> Typesetter::Set(const TextBlock& block) const {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string text;
    for (const TextRun& run : block.runs) {
        AddStyle(attributes.get(), block, run, text.size());
        text += run.text;
    }
    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(_context.get()));
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_alignment(layout.get(), AlignmentOf(block.align));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (block.wrapWidth > 0) {
        pango_layout_set_width(layout.get(), pango_units_from_double(block.wrapWidth / ScaleOf(block)));
    }
    return layout;
}

Vec2 Typesetter::Measure(const TextBlock& block) const {
    const PangoRectangle bounds = BoundsOf(Set(block).get());
    return Vec2{bounds.width, bounds.height} / float{PANGO_SCALE} * ScaleOf(block);
}

void Typesetter::Draw(cairo_t* cairo, const TextBlock& block) const {
    cairo_scale(cairo, ScaleOf(block), ScaleOf(block));
    const auto layout = Set(block);
    const PangoRectangle bounds = BoundsOf(layout.get());
    const Owned<PangoLayoutIter, pango_layout_iter_free> cursor(pango_layout_get_iter(layout.get()));
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(cursor.get());
        if (!run) continue;  // the end of a line
        PangoRectangle runBounds;
        pango_layout_iter_get_run_extents(cursor.get(), nullptr, &runBounds);
        DrawRun(cairo, *run, pango_units_to_double(runBounds.x - bounds.x),
                pango_units_to_double(pango_layout_iter_get_baseline(cursor.get()) - bounds.y));
    } while (pango_layout_iter_next_run(cursor.get()));
}

}  // namespace Zarnel2::Desktop
