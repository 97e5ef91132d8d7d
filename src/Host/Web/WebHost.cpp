#include "Host/Web/WebHost.h"

#include <emscripten/html5.h>

namespace Zarnel2::Web {
namespace {

void WriteToConsole(LogLevel level, std::string_view line) {
    const char* method = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warn" : "error";
    Js::global("console").call<void>(method, ToJs(line));
}

AppOptions OptionsOf(const Js& page) {
    return {.seed = page["seed"].as<std::uint32_t>(),
            .deviceLanguage = page["language"].as<std::string>(),
            .viewport = ToViewport(page["viewport"])};
}

/// The page has already made the context, with the attributes that it wants; this points OpenGL at it.
void AdoptContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.enableExtensionsByDefault = false;
    emscripten_webgl_make_context_current(emscripten_webgl_create_context("#screen", &attributes));
}

}  // namespace

WebHost::WebHost(const Js& page, Scene::Builder scene)
    : _assets(page["assets"]),
      _storage(page["storage"]),
      _analytics(page["dispatchAnalytics"]),
      _audio(page["speaker"]),
      _rasteriser(page["easel"], page["illustrator"], page["typesetter"]),
      _keyboard(page["keyboard"]),
      _app({_assets, _storage, _analytics, _audio, _rasteriser, _keyboard, WriteToConsole}, OptionsOf(page)) {
    AdoptContext();
    _app.Load(std::move(scene));
}

bool WebHost::Draw(int pageChanges) {
    if (!_display) _display.emplace(_rasteriser);
    return _drawList && _display->Show(*_drawList, _frame, pageChanges);
}

Viewport ToViewport(const Js& viewport) {
    const auto notch = [notches = viewport["notches"]](const char* side) { return notches[side].as<float>(); };
    return {
        .pixels = ToVec2(viewport["pixels"]),
        .notches = {.left = notch("left"), .top = notch("top"), .right = notch("right"), .bottom = notch("bottom")}};
}

}  // namespace Zarnel2::Web
