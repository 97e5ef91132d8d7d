/*
 * Hands the host's devices to the services and drives them frame by frame. Input events wait in a
 * queue until the next frame, and the draw list is built last, after the components have run.
 */
#include "Engine/App.h"

namespace Zarnel2::inline Engine {

App::App(const Platform& platform, const AppOptions& options)
    : _log(options.logLevel, platform.log),
      _random(options.seed),
      _assets(platform.assets),
      _textMetrics(platform.textRuler),
      _preferences(platform.preferences),
      _localization(options.deviceLanguage),
      _analytics(platform.analytics),
      _audio(platform.audio),
      _input(platform.textEntry),
      _canvas(Scene::Root()) {
    Resize(options.viewport);
}

void App::Queue(InputEvent event) {
    _input.Queue(std::move(event));
}

const DrawList& App::Frame(float realSeconds) {
    _time.BeginFrame(realSeconds);
    CheckStorage();
    _analytics.AnswerReadinessChecks();
    _input.BeginFrame();
    _components.RunFrame();
    _scene.EndFrame();
    return _canvas.BuildDrawList();
}

void App::SetPaused(bool paused) {
    // The exchange stores the new state and compares the old one, so a repeated call stops here
    // and components hear of changes alone.
    if (std::exchange(_paused, paused) == paused) return;
    // Pointers are cancelled before the components learn of the pause.
    if (paused) _input.CancelPointers();
    _components.NotifyPause(paused);
}

void App::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) _input.CancelPointers();
    _components.NotifyFocus(focused);
}

}  // namespace Zarnel2::inline Engine
