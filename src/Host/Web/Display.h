// The renderer on the page's WebGL canvas, for as long as the browser lets us keep the context.
//
// Art takes the browser a frame or two to load, and a page cannot wait for it. So when one screen follows another, the
// old one stays up until the new one is whole.
#pragma once

#include "Engine/Render/Gles/GlesGpu.h"
#include "Engine/Render/Renderer.h"
#include "Host/Web/FrameShare.h"
#include "Host/Web/PageRasteriser.h"

namespace Zarnel2::Web {

class Display {
public:
    explicit Display(PageRasteriser& rasteriser)
        : _rasteriser(rasteriser), _gpu(rasteriser), _renderer(rasteriser, _gpu, &FrameShare::Now) {}

    /// False when the frame was held back. `pageChanges` is the easel's count of changes.
    bool Show(const DrawList& list, const FrameShare& frame, int pageChanges) {
        _rasteriser.LookAtPage(pageChanges);
        const PaintFigures painting = _renderer.Draw(list, frame.LeftForPainting());
        const bool isWhole = !painting.isCut || painting.missing == 0;
        _framesUnfinished = isWhole ? 0 : _framesUnfinished + 1;
        if (!isWhole && _framesUnfinished <= MostFramesHeldBack) return false;
        _gpu.Present();
        return true;
    }

private:
    static constexpr int MostFramesHeldBack = 30;

    class DeferringGpu : public GlesGpu {
    public:
        explicit DeferringGpu(PageRasteriser& rasteriser) : _rasteriser(rasteriser) {}

        void Upload(Int2 corner, const Bitmap& bitmap) override {
            if (!bitmap.isKept) return GlesGpu::Upload(corner, bitmap);
            _rasteriser.UploadKept(corner);
        }
        void Draw(Vec2 screenSize, std::span<const Vertex> triangles) override {
            _screenSize = screenSize;
            _triangles = triangles;
        }
        void Present() { GlesGpu::Draw(_screenSize, _triangles); }

    private:
        PageRasteriser& _rasteriser;
        Vec2 _screenSize{0};
        std::span<const Vertex> _triangles;  // the renderer's own, which hold until its next frame
    };

    PageRasteriser& _rasteriser;
    DeferringGpu _gpu;
    Renderer _renderer;
    int _framesUnfinished = 0;
};

}  // namespace Zarnel2::Web
