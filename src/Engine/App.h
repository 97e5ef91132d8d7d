// One run of the game. It owns the scene and every service, and is all that a host talks to.
#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Input.h"
#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextMetrics.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Assets.h"
#include "Engine/Services/Localization.h"
#include "Engine/Services/Preferences.h"

namespace Zarnel2::inline Engine {

/// All that the game needs of the machine it runs on. It must outlive the App.
struct Platform {
    AssetFiles& assets;
    PreferenceStorage& preferences;
    AnalyticsSink& analytics;
    AudioDevice& audio;
    TextRuler& textRuler;
    TextEntry& textEntry;
    Log::Sink log;
};

struct AppOptions {
    std::uint32_t seed = 0;
    LogLevel logLevel = LogLevel::Warning;
    std::string deviceLanguage;
    Viewport viewport;
};

class App {
public:
    /// Throws an AssetError, as `Load` does.
    App(const Platform& platform, const AppOptions& options);

    void Load(Scene::Builder builder) { _scene.Load(std::move(builder)); }

    void Queue(InputEvent event);
    void Resize(const Viewport& viewport) { _canvas.SetViewport(viewport); }
    /// Runs one frame. The host runs none while the application is paused.
    const DrawList& Frame(float realSeconds);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the game that the process is about to end.
    void Quit() { _components.NotifyQuit(); }
    /// Warns of a save that the storage has failed to write since the last frame, as each frame does.
    void CheckStorage() { _preferences.CheckStorage(); }

private:
    // In order of need: the scene goes first at the end, while everything that its components use is still there.
    Log _log;
    Time _time;
    Random _random;
    Globals _globals;
    Assets _assets;
    Art _art;
    TextMetrics _textMetrics;
    Preferences _preferences;
    Localization _localization;
    Analytics _analytics;
    Audio _audio;
    Input _input;
    ComponentRunner _components;
    Scene _scene;
    Canvas _canvas;

    bool _paused = false;
    bool _focused = true;
};

}  // namespace Zarnel2::inline Engine
