#include "Engine/Render/Painter.h"

#include <optional>
#include <utility>

#include <glm/common.hpp>
#include <glm/exponential.hpp>

namespace Zarnel2::inline Engine {
namespace {

// How far a picture may be enlarged or shrunk while its shape is changing size, and the room to grow that a new one
// is given. Shrunk to less than half, bilinear filtering skips texels and shimmers.
constexpr float MostEnlarged = 1.2f;
constexpr float MostShrunk = 2;
constexpr float Headroom = 1.3f;

/// Beyond this, the pictures of one screenful would not fit the atlas together.
constexpr float MostTexelsPerUnitOfPage = 1.5f / 2048;
/// Warming stops when it has come to this page, to leave the rest to what is really shown.
constexpr int FirstPageNotWarmed = 2;

/// The part of the budget that may go on waiting; the rest is for collecting what was waited for.
constexpr double PatientShare = 0.75;
constexpr int RoundsOfCut = 4;
constexpr Milliseconds LongestWaitInCut{250};

bool IsNear(Vec2 has, Vec2 wants) {
    const Vec2 ratio = has / wants;
    return std::min(ratio.x, ratio.y) * MostEnlarged >= 1 && std::max(ratio.x, ratio.y) <= MostShrunk;
}

bool IsCut(std::span<const Shape> shapes) {
    return 2 * std::count_if(shapes.begin(), shapes.end(), [](const Shape& it) { return it.isNew; }) >
           std::ssize(shapes);
}

/// Last come those that are most worth warming: they save the most time for the room they take.
std::vector<const Sprite*> LoadedSpritesByWorth() {
    const auto worth = [](const Sprite* it) { return static_cast<float>(it->svg.size()) / (it->size.x * it->size.y); };
    std::vector<const Sprite*> sprites;
    for (const auto& [name, sprite] : Art::Loaded()) sprites.push_back(&sprite);
    std::stable_sort(sprites.begin(), sprites.end(), [&](auto* a, auto* b) { return worth(a) < worth(b); });
    return sprites;
}

}  // namespace

Painter::Painter(Rasteriser& rasteriser, Gpu& gpu, int textureSide, Timer now)
    : _rasteriser(rasteriser), _cache(rasteriser, gpu, textureSide), _now(now), _sizeStep(rasteriser.SizeStep()) {}

PaintFigures Painter::PaintFor(std::span<const Shape> shapes, float pixelsPerUnit, Milliseconds budget) {
    const bool cutGoesOn = _figures.isCut && _figures.missing > 0;
    _figures = {.isCut = cutGoesOn || IsCut(shapes)};
    _budget = budget;
    _begunInFrame = 0;
    const float sharpness = std::min(1.0f, MostTexelsPerUnitOfPage * _cache.LargestExtent() / pixelsPerUnit);
    if (std::exchange(_sharpness, sharpness) != sharpness) _looks.clear();
    LookAt(shapes);

    MeetAll(shapes);
    // A sprite that is wanted at several sizes gets them one after another.
    for (int round = 0; _figures.isCut && round < RoundsOfCut && !_figures.IsSharp(); ++round) {
        Await(LongestWaitInCut);
        MeetAll(shapes);
    }
    if (const Milliseconds patience = _budget * PatientShare; _figures.missing > 0 && _figures.time < patience) {
        Await(patience - _figures.time);
        MeetAll(shapes);
    }
    Warm(pixelsPerUnit);
    return _figures;
}

void Painter::LookAt(std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) {
        if (_looks.size() <= shape.slot) _looks.resize(shape.slot + 1);
        Look& look = _looks[shape.slot];
        if (look.IsFor(shape)) continue;
        look = {.subjectId = shape.subject.Id(),
                .subjectSize = shape.subjectSize,
                .exactExtent = Fitted(shape.subject, shape.subjectSize)};
    }
}

Vec2 Painter::Fitted(const Subject& subject, Vec2 size) const {
    Vec2 extent = subject.IsVector() ? size * _sharpness : subject.NativeSize();
    // A tile is painted once for a whole floor, and a text is cheap to paint and worst to blur.
    if (subject.As<SpriteDraw>() && !subject.IsTiled()) extent = OnLadder(extent, subject.NativeSize());
    const Vec2 largest{_cache.LargestExtent()};
    if (!subject.As<const MeasuredText*>()) return glm::clamp(glm::round(extent), Vec2{1}, largest);
    // Rounding a line of text to whole pixels would stretch its letters visibly.
    return glm::clamp(glm::round(extent * 16.0f) / 16.0f, Vec2{1}, largest);
}

// Each axis on its own, so that what is stretched one way only is no larger the other.
Vec2 Painter::OnLadder(Vec2 extent, Vec2 nativeSize) const {
    if (_sizeStep <= 1) return extent;
    // Less than a rung over, which rounding would undo, is still on the rung below.
    const Vec2 rungs = glm::ceil(glm::log(extent / nativeSize) / std::log(_sizeStep) - 0.001f);
    return nativeSize * glm::pow(Vec2{_sizeStep}, rungs);
}

const Picture* Painter::PictureFor(const Shape& shape) {
    Look& look = LookOf(shape);
    if (!look.isPictureFound) {
        look.picture = _cache.Nearest(shape.subject, look.exactExtent);
        look.isPictureFound = true;
    }
    return look.picture;
}

bool Painter::Suits(const Picture& picture, const Shape& shape) {
    const Vec2 exact = ExactExtent(shape);
    return shape.isResizing && !_figures.isCut ? IsNear(picture.extent, exact) : picture.extent == exact;
}

Vec2 Painter::NextExtent(const Shape& shape) {
    // One that only has to leave its page keeps its size. Any other size would leave it the nearest, and still doomed.
    if (const Picture* picture = PictureFor(shape); picture && Suits(*picture, shape)) return picture->extent;
    const bool isInMotion = shape.isResizing && !shape.isNew;
    return Fitted(shape.subject, shape.subjectSize * (isInMotion ? Headroom : 1));
}

Painter::Need Painter::NeedOf(const Shape& shape) {
    const Picture* picture = PictureFor(shape);
    if (!picture || picture->revision != shape.subject.Revision()) return Need::Any;
    return Suits(*picture, shape) && !_cache.GetAtlas().IsDoomed(picture->place) ? Need::Nothing : Need::Better;
}

Painter::Met Painter::Meet(Need need, std::span<const Shape> shapes) {
    Met met;
    for (const Shape& shape : shapes) {
        const Need has = NeedOf(shape);
        met.wantingBetter += has == Need::Better;
        if (has != need) continue;
        const bool hasTime =
            _figures.isCut || _figures.time < _budget || _begunInFrame == 0 || !shape.subject.IsVector();
        if (!hasTime || !Paint(shape.subject, NextExtent(shape)) || NeedOf(shape) == need) ++met.left;
    }
    return met;
}

void Painter::MeetAll(std::span<const Shape> shapes) {
    const int page = GetAtlas().CurrentPage();
    const int paintedBefore = _figures.painted;
    const Met met = Meet(Need::Any, shapes);
    _figures.missing = met.left;
    // Painting can change what the others need. Without it, those that want better are known already.
    const bool isAsLooked = _figures.painted == paintedBefore;
    _figures.rough = isAsLooked && met.wantingBetter == 0 ? 0 : Meet(Need::Better, shapes).left;
    // Turning a page may have taken a picture from under a shape that had already been seen to.
    if (GetAtlas().CurrentPage() != page) _figures.missing = Meet(Need::Any, shapes).left;
}

void Painter::Await(Milliseconds limit) {
    const Milliseconds start = _now();
    _rasteriser.Await(limit);
    _figures.time += _now() - start;
}

// One sprite a frame at most, and only in a frame that had nothing else to paint.
void Painter::Warm(float pixelsPerUnit) {
    if (!Art::Exists() || GetAtlas().CurrentPage() >= FirstPageNotWarmed) return;
    if (std::exchange(_spritesKnown, Art::Loaded().size()) != Art::Loaded().size()) _cold = LoadedSpritesByWorth();
    for (; !_cold.empty() && _figures.painted == 0 && _figures.IsSharp(); _cold.pop_back()) {
        const Subject subject(SpriteDraw{_cold.back()});
        const Vec2 extent = Fitted(subject, subject.NativeSize() * pixelsPerUnit);
        if (!_cache.Nearest(subject, extent) && !Paint(subject, extent)) break;
    }
    _figures.cold = static_cast<int>(_cold.size());
}

// A picture moves or drops the others of its subject, and turning a page drops any of those on the page it empties.
bool Painter::Paint(const Subject& subject, Vec2 extent) {
    ++_begunInFrame;
    const int page = GetAtlas().CurrentPage();
    const Milliseconds start = _now();
    const bool painted = _cache.Paint(subject, extent);
    _figures.time += _now() - start;
    _figures.painted += painted;
    if (painted) ForgetPictures(GetAtlas().CurrentPage() == page ? std::optional(subject.Id()) : std::nullopt);
    return painted;
}

void Painter::ForgetPictures(std::optional<std::uint64_t> subjectId) {
    for (Look& look : _looks) {
        if (!subjectId || look.subjectId == *subjectId) look.isPictureFound = false;
    }
}

}  // namespace Zarnel2::inline Engine
