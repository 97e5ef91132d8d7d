// Runs the game in a page. The page owns the loop and the events, and calls in here; see page/main.js.
#pragma once

#include <emscripten/html5.h>

#include "Engine/App.h"
#include "Host/Web/Display.h"
#include "Host/Web/PageAudio.h"
#include "Host/Web/PageRasteriser.h"
#include "Host/Web/PageServices.h"
#include "Host/Web/PageStorage.h"

namespace Zarnel2::Web {

class WebHost {
public:
    /// `page` holds the browser's side of each service. Throws a std::runtime_error, as `Step` and `Draw` may.
    WebHost(const Js& page, Scene::Builder scene);

    App& GetApp() { return _app; }

    void Step(float realSeconds) {
        _frame.Begin();
        _drawList = &_app.Frame(realSeconds);
    }
    /// Draws the last step. False when the screen is not ready to show it yet. `pageChanges` is the easel's count of
    /// changes.
    bool Draw(int pageChanges);
    /// The WebGL context is gone. `Draw` must not be called until it is back.
    void LoseDisplay() { _display.reset(); }

private:
    bool MakeDisplay();

    PageAssets _assets;
    PageStorage _storage;
    PageAnalytics _analytics;
    PageAudio _audio;
    PageRasteriser _rasteriser;
    PageKeyboard _keyboard;
    App _app;
    FrameShare _frame;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
    std::optional<Display> _display;
    const DrawList* _drawList = nullptr;
};

/// From {pixels: {x, y}, notches: {left, top, right, bottom}}.
Viewport ToViewport(const Js& viewport);

}  // namespace Zarnel2::Web
