/*
 * Both Paint overloads give DrawOn a callback, and it lends the bitmap's memory to Cairo, places
 * the drawing by the imprint and puts the bytes in the engine's order. Sprites are parsed afresh
 * by librsvg on each call, while text is laid out by the Typesetter, which also does the
 * measuring.
 */
#include "Host/Desktop/Drawing/CairoRasteriser.h"

#include <bit>

#include <librsvg/rsvg.h>

#include "Engine/Services/Assets.h"
#include "Host/Desktop/Drawing/Typesetter.h"

namespace Zarnel2::Desktop {
namespace {

/// Lets `draw` work in canvas units from the imprint's corner.
void DrawOn(Bitmap& bitmap, const Imprint& imprint, const auto& draw) {
    bitmap.Clear();
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.size.x, bitmap.size.y, bitmap.size.x * int{sizeof(Pixel)}));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Moved before it is scaled, so the origin counts in pixels: with origin 3 and scale 2, canvas
    // x 10 lands on pixel 23.
    cairo_translate(cairo.get(), imprint.origin.x, imprint.origin.y);
    cairo_scale(cairo.get(), imprint.scale.x, imprint.scale.y);
    draw(cairo.get());
    // Flushes Cairo's pending drawing into the pixels, so it must come before they are changed by
    // hand.
    cairo_surface_finish(surface.get());

    static_assert(std::endian::native == std::endian::little, "Cairo's bytes are taken to be blue, green, red, alpha");
    for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
}

void DrawSvg(cairo_t* cairo, const Sprite& sprite) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error));
    const RsvgRectangle viewport{0, 0, sprite.size.x, sprite.size.y};
    // A failed parse skips the rendering, so `error` is still null whenever librsvg is given it a
    // second time.
    if (document && rsvg_handle_render_document(document.get(), cairo, &viewport, &error)) return;
    const Owned<GError, g_error_free> failure(error);
    throw AssetError("art/" + sprite.name + ".svg", failure ? g_strchomp(failure->message) : "it cannot be drawn");
}

}  // namespace

CairoRasteriser::CairoRasteriser() : _typesetter(std::make_unique<Typesetter>()) {}

CairoRasteriser::~CairoRasteriser() = default;

Vec2 CairoRasteriser::Measure(const TextBlock& block) {
    return _typesetter->Measure(block);
}

bool CairoRasteriser::Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) {
    DrawOn(into, imprint, [&](cairo_t* cairo) { DrawSvg(cairo, sprite); });
    return true;
}

bool CairoRasteriser::Paint(const MeasuredText& text, const Imprint& imprint, Bitmap& into) {
    DrawOn(into, imprint, [&](cairo_t* cairo) { _typesetter->Draw(cairo, text.block); });
    return true;
}

}  // namespace Zarnel2::Desktop
