#include "Host/Desktop/DesktopHost.h"

#include <glm/common.hpp>

#include "Host/Desktop/Environment.h"
#include "Host/Desktop/Events.h"

namespace Zarnel2::Desktop {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
    const char* name = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    std::fputs(fmt::format("zarnel: {}: {}\n", name, line).c_str(), stderr);
}

/// Gives the workers the first frame's art to get on with while the graphics driver starts, and loads its glyphs.
/// The longest documents go first, so that the last to be finished is begun early.
void StartPainting(const DrawList& list, BackgroundRasteriser& rasteriser) {
    Projector projector;
    std::vector<const Shape*> shapes;
    for (const Shape& shape : projector.Project(list)) {
        if (shape.subject.IsVector()) shapes.push_back(&shape);
    }
    const auto length = [](const Shape* shape) {
        const auto* draw = shape->subject.As<SpriteDraw>();
        return draw ? draw->sprite->svg.size() : 0;
    };
    std::stable_sort(shapes.begin(), shapes.end(), [&](auto* a, auto* b) { return length(a) > length(b); });
    Bitmap unused;
    for (const Shape* shape : shapes) shape->subject.Paint(rasteriser, glm::round(shape->subjectSize), unused);
}

}  // namespace

DesktopHost::DesktopHost(const Options& options, Scene::Builder scene)
    : _window(options.size), _assets(FindAssets()), _files(options.dataFolder) {
    // The graphics driver is slow to start, and must do so on this thread, which leaves the App alone meanwhile.
    const AppOptions appOptions{options.seed, options.logLevel, DeviceLanguage(), _window.GetViewport()};
    std::future<void> loading = std::async(std::launch::async, [&] {
        _app.emplace(Platform{_assets, _files, _files, _mixer, _rasteriser, _keyboard, WriteToStandardError},
                     appOptions);
        Log::Info("Seed {}, data in {}", options.seed, options.dataFolder.string());
        _app->Load(std::move(scene));
        StartPainting(_app->Frame(0), _background);
        // The answers to what the scene asked for as it started come in the next frame, and with them the saving of
        // the first start. Neither frame takes any time.
        _app->Frame(0);
    });
    _window.Open();
    _renderer.emplace(_background, _gpu.emplace());
    loading.get();
    _app->Resize(_window.GetViewport());
    _clock.Restart();
}

// SDL turns SIGTERM and SIGINT into the same event as closing the window.
void DesktopHost::Run() {
    ShowFrame();
    _speaker.emplace(_mixer);
    _window.SetIcon(Art::Get("title/icon"), _rasteriser);
    while (!_quitting) {
        SDL_Event event;
        if (_asleep ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            Handle(event);
        } else if (!_asleep) {
            ShowFrame();
            _clock.AwaitNextFrame(_window.RefreshRate());
        }
    }
    Quit();
}

PaintFigures DesktopHost::ShowFrame() {
    if (SDL_GetMouseState(nullptr, nullptr) & ~SDL_BUTTON_LMASK) _app->Queue(PresenceInput{});
    _files.PassOnLog();
    const PaintFigures figures = _renderer->Draw(_app->Frame(_clock.BeginFrame()));
    _window.Present();
    return figures;
}

void DesktopHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _quitting = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        Handle(event.window);
    } else if (std::optional<TextInput> text = _keyboard.Take(event)) {
        _app->Queue(std::move(*text));
    } else if (std::optional<InputEvent> input = Translate(event, _window)) {
        _app->Queue(std::move(*input));
    }
}

void DesktopHost::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return _app->Resize(_window.GetViewport());
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _app->SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return _app->SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetAsleep(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetAsleep(false);
        default: return;
    }
}

// The last saves are written on the way out, and their warnings given, before the process ends.
void DesktopHost::Quit() {
    _app->Quit();
    _files.Finish();
    _files.PassOnLog();
    _app->CheckStorage();
}

void DesktopHost::SetAsleep(bool asleep) {
    if (std::exchange(_asleep, asleep) == asleep) return;
    _app->SetPaused(asleep);
    _speaker->SetPaused(asleep);
    _clock.Restart();
}

}  // namespace Zarnel2::Desktop
