// The game's window, with an OpenGL ES context that is current from when it is opened.
#pragma once

#include <SDL.h>

#include "Engine/Render/Rasteriser.h"
#include "Engine/Render/Viewport.h"
#include "Host/Desktop/Owned.h"

namespace Zarnel2::Desktop {

class Window {
public:
    /// Without a size it is as large as suits the display. Throws a std::runtime_error when there is no display.
    explicit Window(std::optional<Int2> size);

    /// Takes a while, for the graphics driver to start. Until then it only has a size.
    void Open();
    void SetIcon(const Sprite& sprite, Rasteriser& rasteriser) const;

    /// SDL places the mouse and the input method in points, of which a dense display has fewer than pixels.
    Vec2 Points() const;
    Vec2 Pixels() const;
    Viewport GetViewport() const { return {.pixels = Pixels()}; }
    /// Frames a second of the display that it is on.
    int RefreshRate() const;

    void Present() const { SDL_GL_SwapWindow(_window.get()); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video _video;
    Int2 _firstSize;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Owned<void, SDL_GL_DeleteContext> _context;
};

}  // namespace Zarnel2::Desktop
