// What the game may take of a frame on a slow phone, painting included, to leave the rest to the browser.
#pragma once

#include <emscripten.h>

#include "Engine/Render/Rasteriser.h"

namespace Zarnel2::Web {

class FrameShare {
public:
    /// The page's own clock, which costs less to read than the standard library's, which goes through it.
    static Milliseconds Now() { return Milliseconds(emscripten_get_now()); }

    /// Call it as each frame begins.
    void Begin() { _began = Now(); }
    /// What painting may take of this frame: what is left of the share once the rest is done. Asking, handing over
    /// and uploading cost as much as painting does, and the rest comes between frames.
    Milliseconds LeftForPainting() const { return Share - AfterPainting - (Now() - _began); }

private:
    static constexpr Milliseconds Share{4};
    /// What a frame still has to do once its pictures are painted.
    static constexpr Milliseconds AfterPainting{1};

    Milliseconds _began{0};
};

}  // namespace Zarnel2::Web
