#include "Engine/Render/Renderer.h"

namespace Zarnel2::inline Engine {

PaintFigures Renderer::Draw(const DrawList& list, Milliseconds paintingBudget) {
    FitTextureTo(list.viewport);
    const std::span<const Shape> shapes = _projector.Project(list);
    const PaintFigures painting = _painter->PaintFor(shapes, list.viewport.PixelsPerUnit(), paintingBudget);
    Batch(shapes);
    _gpu.NoteChanged(_batcher.Rewritten());
    _gpu.Draw(list.viewport.pixels, _batcher.Triangles());
    return painting;
}

void Renderer::Batch(std::span<const Shape> shapes) {
    _batcher.BeginFrame();
    _understudies.BeginFrame();
    for (const Shape& shape : shapes) {
        if (const Picture* own = _painter->PictureFor(shape)) {
            _understudies.Note(shape, *own);
            _batcher.Add(shape, *own);
        } else if (const Picture* other = _understudies.StandIn(shape, shapes, _painter->GetAtlas())) {
            _batcher.Add(shape, *other);
        }
    }
}

// 16 MB serves a window on a desktop, and 64 MB a phone or a tablet. A screen is judged by its pixels as it is held
// upright, notches aside, so that turning a phone does not throw away every picture, which would leave the screen
// blank until all are painted again.
void Renderer::FitTextureTo(const Viewport& viewport) {
    const Vec2 pixels = viewport.pixels;
    const Viewport upright{.pixels = {std::min(pixels.x, pixels.y), std::max(pixels.x, pixels.y)}};
    const bool isSmallScreen = upright.PixelsPerUnit() <= 0.6f;
    const int side = std::min(isSmallScreen ? 2048 : 4096, _gpu.LargestTextureSide());
    if (side == _textureSide) return;
    _textureSide = side;
    _painter.emplace(_rasteriser, _gpu, side, _now);
    _understudies = {};
    _projector = {};  // so that the next frame is a cut
}

}  // namespace Zarnel2::inline Engine
