// Runs the game in a window: it owns the machine's side of everything, passes events in and shows each frame.
#pragma once

#include "Engine/App.h"
#include "Engine/Render/Gles/GlesGpu.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Services/AssetFolder.h"
#include "Host/Desktop/Drawing/BackgroundRasteriser.h"
#include "Host/Desktop/Drawing/CairoRasteriser.h"
#include "Host/Desktop/FrameClock.h"
#include "Host/Desktop/Keyboard.h"
#include "Host/Desktop/Options.h"
#include "Host/Desktop/Speaker.h"
#include "Host/Desktop/Storage/DiskWriter.h"

namespace Zarnel2::Desktop {

class DesktopHost {
public:
    /// Throws a std::runtime_error that says what is wrong with the display or with an asset, as the others may.
    DesktopHost(const Options& options, Scene::Builder scene);

    /// Until the window is closed or the process is told to end.
    void Run();
    /// Runs, draws and presents one frame.
    PaintFigures ShowFrame();

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetAsleep(bool asleep);
    void Quit();

    CairoRasteriser _rasteriser;
    BackgroundRasteriser _background{_rasteriser};
    Window _window;
    std::optional<GlesGpu> _gpu;  // once the window is open
    std::optional<Renderer> _renderer;
    Keyboard _keyboard{_window};
    AssetFolder _assets;
    DiskWriter _files;
    Mixer _mixer;
    std::optional<App> _app;          // made while the window opens
    std::optional<Speaker> _speaker;  // once the first frame is up
    FrameClock _clock;
    bool _asleep = false;
    bool _quitting = false;
};

}  // namespace Zarnel2::Desktop
