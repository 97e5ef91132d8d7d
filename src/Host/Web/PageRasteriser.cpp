#include "Host/Web/PageRasteriser.h"

#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Engine/Render/Hasher.h"

namespace Zarnel2::Web {
namespace {

/// A block of text as the page takes it: as JSON, which costs a slow phone far less than an object built from here
/// field by field, string by string.
Js Describe(const TextBlock& block) {
    nlohmann::json runs = nlohmann::json::array();
    for (const TextRun& run : block.runs) {
        const Pixel color = Pixel::From(run.color);
        runs.push_back({{"text", run.text},
                        {"bold", run.bold},
                        {"italic", run.italic},
                        {"color", fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b)}});
    }
    const double align = block.align == TextAlign::Left ? 0.0 : block.align == TextAlign::Centre ? 0.5 : 1.0;
    const nlohmann::json described{{"runs", std::move(runs)},
                                   {"fontSize", block.fontSize},
                                   {"wrapWidth", block.wrapWidth},
                                   {"align", align},
                                   {"locale", block.locale}};
    return ToJs(described.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

/// Has `painter` paint `subject` as `imprint` describes. The page takes the imprint as its numbers: an object built
/// from here, field by field, would cost a slow phone a good part of a millisecond.
void Order(const Js& painter, double key, const Js& subject, const Imprint& imprint, const Bitmap& into) {
    painter.call<void>("paint", key, subject, into.size.x, into.size.y, imprint.origin.x, imprint.origin.y,
                       imprint.scale.x, imprint.scale.y, imprint.mayBeKept);
}

/// `pixels` is true for a picture that the page kept. A browser hands them out with straight alpha.
void Take(const Js& pixels, Bitmap& into) {
    if (pixels.isTrue()) {
        into.Keep();
        return;
    }
    into.Clear();
    ViewOf(reinterpret_cast<std::uint8_t*>(into.pixels.data()), into.pixels.size() * sizeof(Pixel))
        .call<void>("set", pixels);
    for (Pixel& pixel : into.pixels) {
        if (pixel.a != 0xFF && pixel != Pixel{}) pixel = Premultiplied(pixel);
    }
}

/// What tells one picture from another: what it shows, and where and how large it goes. The page knows it by as much of
/// it as a number there holds whole.
std::uint64_t PictureOf(std::string_view subject, const Imprint& imprint, const Bitmap& into) {
    const Vec2 size{into.size};
    return Hasher()
        .Add(subject)
        .Add({size.x, size.y, imprint.origin.x, imprint.origin.y, imprint.scale.x, imprint.scale.y,
              imprint.mayBeKept ? 1.0f : 0.0f})
        .Result();
}

}  // namespace

Vec2 PageRasteriser::Measure(const TextBlock& block) {
    return ToVec2(_typesetter.call<Js>("measure", Describe(block)));
}

bool PageRasteriser::Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) {
    const ArtPath& art = PathOf(sprite);
    return Ask(PictureOf(art.path, imprint, into), into,
               [&](double key) { Order(_illustrator, key, art.onPage, imprint, into); });
}

bool PageRasteriser::Paint(const MeasuredText& text, const Imprint& imprint, Bitmap& into) {
    const std::uint64_t hash = text.hash;
    return Ask(PictureOf({reinterpret_cast<const char*>(&hash), sizeof hash}, imprint, into), into,
               [&](double key) { Order(_typesetter, key, Describe(text.block), imprint, into); });
}

void PageRasteriser::Await(Milliseconds limit) {
    Follow(_easel.call<int>("paintWaiting", limit.count()));
}

bool PageRasteriser::Ask(std::uint64_t picture, Bitmap& into, const std::function<void(double key)>& order) {
    if (_asked.contains(picture)) return false;
    const auto key = static_cast<double>(picture >> (64 - std::numeric_limits<double>::digits));
    const Js pixels = _easel.call<Js>("take", key);
    if (pixels.isUndefined()) order(key);
    if (pixels.isUndefined() || pixels.isNull()) {
        _asked.insert(picture);
        return false;
    }
    Take(pixels, into);
    return true;
}

const PageRasteriser::ArtPath& PageRasteriser::PathOf(const Sprite& sprite) {
    if (const auto found = _paths.find(sprite.name); found != _paths.end()) return found->second;
    std::string path = "art/" + sprite.name + ".svg";
    Js onPage = ToJs(path);
    return _paths.try_emplace(sprite.name, ArtPath{std::move(path), std::move(onPage)}).first->second;
}

void PageRasteriser::Follow(int pageChanges) {
    if (std::exchange(_pageChanges, pageChanges) != pageChanges) _asked.clear();
}

}  // namespace Zarnel2::Web
