// The graphics card through OpenGL ES 2, which is also WebGL 1. One context must be current for as long as it lives.
#pragma once

#include "Engine/Render/ChangedVertices.h"
#include "Engine/Render/Gpu.h"

namespace Zarnel2::inline Engine {

class GlesGpu : public Gpu {
public:
    /// Throws a std::runtime_error when the driver refuses the shaders.
    GlesGpu();
    GlesGpu(const GlesGpu&) = delete;
    GlesGpu& operator=(const GlesGpu&) = delete;
    ~GlesGpu() override;

    int LargestTextureSide() const override { return _largestTextureSide; }
    void ResizeTexture(int side) override;
    void Upload(Int2 corner, const Bitmap& bitmap) override;
    void NoteChanged(std::span<const VertexRange> changed) override;
    void Draw(Vec2 screenSize, std::span<const Vertex> triangles) override;

    /// What has been drawn and not yet presented.
    static Bitmap ReadScreen(Int2 size);

private:
    unsigned _program = 0, _texture = 0, _buffer = 0;
    int _screenSizeUniform = 0, _textureSideUniform = 0;
    int _largestTextureSide = 0;
    Vec2 _screenSize{-1};         // none yet
    std::size_t _bufferRoom = 0;  // in vertices
    ChangedVertices _changed;     // since the last draw
    bool _isTold = false;
};

}  // namespace Zarnel2::inline Engine
