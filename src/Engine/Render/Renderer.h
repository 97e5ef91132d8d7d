// Turns draw lists into pixels: it lays the items out, has their pictures painted, and draws them all at once.
//
// It knows sprites by their address, so it must not go from one App to the next. When the graphics context is lost,
// destroy it with its Gpu and make both anew: all that they hold is made again on demand.
#pragma once

#include "Engine/Render/Batcher.h"
#include "Engine/Render/Painter.h"
#include "Engine/Render/Projector.h"
#include "Engine/Render/Understudies.h"

namespace Zarnel2::inline Engine {

class Renderer {
public:
    Renderer(Rasteriser& rasteriser, Gpu& gpu, Painter::Timer now = SteadyTime)
        : _rasteriser(rasteriser), _gpu(gpu), _now(now) {}

    /// `paintingBudget` is what painting may take of the frame; see `Painter::PaintFor`.
    PaintFigures Draw(const DrawList& list, Milliseconds paintingBudget = Painter::Budget);

private:
    static Milliseconds SteadyTime() { return std::chrono::steady_clock::now().time_since_epoch(); }

    void FitTextureTo(const Viewport& viewport);
    void Batch(std::span<const Shape> shapes);

    Rasteriser& _rasteriser;
    Gpu& _gpu;
    Painter::Timer _now;
    int _textureSide = 0;
    Projector _projector;
    std::optional<Painter> _painter;
    Understudies _understudies;
    Batcher _batcher;
};

}  // namespace Zarnel2::inline Engine
