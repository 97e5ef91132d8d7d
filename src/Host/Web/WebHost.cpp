#include "Host/Web/WebHost.h"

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
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE AdoptContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.enableExtensionsByDefault = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#screen", &attributes);
    emscripten_webgl_make_context_current(context);
    return context;
}

}  // namespace

WebHost::WebHost(const Js& page, Scene::Builder scene)
    : _assets(page["assets"]),
      _storage(page["storage"]),
      _analytics(page["dispatchAnalytics"]),
      _audio(page["speaker"]),
      _rasteriser(page["easel"], page["illustrator"], page["typesetter"]),
      _keyboard(page["keyboard"]),
      _app({_assets, _storage, _analytics, _audio, _rasteriser, _keyboard, WriteToConsole}, OptionsOf(page)),
      _context(AdoptContext()) {
    _app.Load(std::move(scene));
}

bool WebHost::Draw(int pageChanges) {
    if (!_display && !MakeDisplay()) return false;
    return _drawList && _display->Show(*_drawList, _frame, pageChanges);
}

/// A context that is lost refuses the shaders, and the page hears of the loss only a little later; until then there is
/// nothing to draw with.
bool WebHost::MakeDisplay() {
    try {
        _display.emplace(_rasteriser);
    } catch (const std::runtime_error&) {
        if (!emscripten_is_webgl_context_lost(_context)) throw;
    }
    return _display.has_value();
}

Viewport ToViewport(const Js& viewport) {
    const auto notch = [notches = viewport["notches"]](const char* side) { return notches[side].as<float>(); };
    return {
        .pixels = ToVec2(viewport["pixels"]),
        .notches = {.left = notch("left"), .top = notch("top"), .right = notch("right"), .bottom = notch("bottom")}};
}

}  // namespace Zarnel2::Web
