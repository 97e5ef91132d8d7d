// A host with no window, speaker or disk, whose clock is stepped by hand. What would be stored outlasts each App, so
// a test can quit the game and start it again.
#pragma once

#include <map>

#include "Engine/App.h"
#include "Engine/Services/AssetFolder.h"

namespace Zarnel2::Testing {

/// The shipped assets, with any file replaced or (by `std::nullopt`) taken away.
class OverlaidAssets : public AssetFolder {
public:
    OverlaidAssets() : AssetFolder(ZARNEL_ASSET_FOLDER) {}
    std::optional<std::string> Read(std::string_view path) override;

    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
};

class MemoryStorage : public PreferenceStorage {
public:
    PreferenceValues Load() override { return stored; }
    void Store(const PreferenceValues& values) override;
    /// Under "KEY.damaged-N", in `keptAside`.
    std::string KeepAside(std::string_view key, std::string_view text) override;

    PreferenceValues stored;
    std::map<std::string, std::string> keptAside;
    int writes = 0;
    bool failing = false;
    bool canKeepAside = true;
};

class AnalyticsRecording : public AnalyticsSink {
public:
    bool Open() override { return available; }
    void Write(std::string_view jsonLine) override { lines.emplace_back(jsonLine); }
    /// The names of the events among the lines, in order.
    std::vector<std::string> EventNames() const;

    std::vector<std::string> lines;
    bool available = true;
};

/// Makes no sound, and notes what it was asked to play.
class SilentAudio : public AudioDevice {
public:
    const AudioClip& Load(std::string_view name) override;
    double Now() override { return now; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void SetMasterVolume(float) override {}

    double now = 0;
    std::vector<std::string> started;

private:
    std::map<std::string, AudioClip, std::less<>> _clips;
};

/// Guesses at text without a font: a Latin letter is a little over half an em wide, and an ideograph a whole one.
class RoughRuler : public TextRuler {
public:
    Vec2 Measure(const TextBlock& block) override;
};

class FakeKeyboard : public TextEntry {
public:
    void Begin(std::string_view, int, const Rect&) override { shown = true; }
    void End() override { shown = false; }

    bool shown = false;
};

class HeadlessHost {
public:
    static constexpr float FrameTime = 1.0f / 60;

    OverlaidAssets assets;
    MemoryStorage storage;
    AnalyticsRecording analytics;
    SilentAudio audio;
    RoughRuler ruler;
    FakeKeyboard keyboard;
    std::vector<std::string> log;

    AppOptions options{.seed = 1};
    // Point these elsewhere before `Start` to run on the real thing.
    PreferenceStorage* preferenceStorage = &storage;
    AnalyticsSink* analyticsSink = &analytics;
    AudioDevice* audioDevice = &audio;
    TextRuler* textRuler = &ruler;

    /// Around every frame, whoever steps it.
    Event<> BeforeFrame, AfterFrame;

    /// Quits the App that is running, if any, and starts a new one. No frame has run when it returns.
    void Start(Scene::Builder builder = [](Node&) {});
    void Quit();
    App& GetApp() { return *_app; }

    void Step(float seconds = FrameTime);
    /// What the last frame drew.
    const DrawList& Drawn() const { return *_drawn; }
    bool Logged(std::string_view fragment) const;

private:
    std::unique_ptr<App> _app;
    const DrawList* _drawn = nullptr;
};

}  // namespace Zarnel2::Testing
