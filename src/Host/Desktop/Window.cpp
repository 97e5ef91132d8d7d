/*
 * Opens an SDL window with an OpenGL ES 2 context, in two stages. Constructing a Window starts
 * SDL's video and settles a first size, with no window yet; Open then makes the window and, from
 * it, the context. Points and Pixels answer with the first size until Open has run, and ask SDL
 * from then on.
 */
#include "Host/Desktop/Window.h"

#include <stdexcept>

namespace Zarnel2::Desktop {
namespace {

constexpr Int2 SmallestSize{180, 320};
constexpr int IconSide = 128;
constexpr int UsualRefreshRate = 60;

[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

Int2 SizeForDisplay() {
    constexpr float ShareOfHeight = 0.9f;
    SDL_Rect usable;
    // With no bounds to go by, half the stage is used.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return StageSize / 2.0f;
    // A stage 1000 high on a display with 800 usable rows is scaled by 800 * 0.9 / 1000 = 0.72.
    // The cap of 1 keeps a tall display from enlarging it.
    return StageSize * std::min(static_cast<float>(usable.h) * ShareOfHeight / StageSize.y, 1.0f);
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run on unseen. Wayland complains
/// aloud when it is tried without a folder for its socket.
const char* VisibleDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

// Colour that was multiplied by alpha is divided by it again, rounding down: 64 at alpha 128
// becomes 64 * 255 / 128 = 127. Alpha 0 leaves nothing to divide by.
void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>(*channel * 255 / pixel.a);
    }
}

}  // namespace

Window::Video::Video() {
    // SDL_Init picks the driver, so this hint has to be set before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());  // the environment can still choose another
    SDL_SetHint(SDL_HINT_APP_NAME, "Zarnel");
    // A touch would otherwise arrive a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// `_video` is declared before `_firstSize`, so SDL is running by the time SizeForDisplay asks for
// the display's bounds.
Window::Window(std::optional<Int2> size) : _firstSize(size.value_or(SizeForDisplay())) {}

void Window::Open() {
    // SDL reads these attributes when it creates the window and the context; set later, they would
    // not apply to either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow("Zarnel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _firstSize.x, _firstSize.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) Fail("cannot open a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("cannot start OpenGL ES 2");

    // A window asked for at 100 by 200 gets that as its minimum, not 180 by 320, so it is not
    // forced to grow.
    SDL_SetWindowMinimumSize(_window.get(), std::min(SmallestSize.x, _firstSize.x),
                             std::min(SmallestSize.y, _firstSize.y));
    // This acts on the current context, which SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // SDL begins with it on
}

void Window::SetIcon(const Sprite& sprite, Rasteriser& rasteriser) const {
    Bitmap icon;
    icon.Resize(Int2{IconSide});
    if (!rasteriser.Paint(sprite, {.scale = Vec2{icon.size} / sprite.size}, icon)) return;
    std::ranges::for_each(icon.pixels, Unpremultiply);
    // The surface borrows the bitmap's pixels. Declared after `icon`, it is freed first.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), IconSide, IconSide, 32, IconSide * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(_window.get(), surface.get());
}

Vec2 Window::Points() const {
    Int2 size = _firstSize;
    if (_window) SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::Pixels() const {
    Int2 size = _firstSize;
    if (_window) SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
    // SDL gives a rate of 0 when the display does not tell.
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

}  // namespace Zarnel2::Desktop
