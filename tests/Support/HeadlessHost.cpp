/*
 * Runs the App one hand-stepped frame at a time on services that keep in memory what it stores,
 * reports and plays. Start wires them into a Platform and replaces the running App, and Step
 * advances the audio clock and then the frame. Storage belongs to the host and not to the App, so
 * it carries over from one Start to the next.
 */
#include "Support/HeadlessHost.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Utf8.h"

namespace Zarnel2::Testing {

// An override holding nullopt is returned as it is, so the file counts as missing even if the
// folder has it.
std::optional<std::string> OverlaidAssets::Read(std::string_view path) {
    const auto found = overrides.find(path);
    return found != overrides.end() ? found->second : AssetFolder::Read(path);
}

void MemoryStorage::Store(const PreferenceValues& values) {
    // Thrown before anything is assigned, so a failed write leaves the stored values and the count
    // alone.
    if (failing) throw StorageError("the disk is full");
    stored = values;
    ++writes;
}

std::string MemoryStorage::KeepAside(std::string_view key, std::string_view text) {
    if (failing || !canKeepAside) throw StorageError("there is no room");
    // The number counts everything kept so far, whatever its key: the first is damaged-1, the next
    // damaged-2.
    std::string where = fmt::format("{}.damaged-{}", key, keptAside.size() + 1);
    keptAside[where] = text;
    return where;
}

std::vector<std::string> AnalyticsRecording::EventNames() const {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        const auto object = nlohmann::json::parse(line);
        if (object.contains("event")) names.push_back(object["event"]);
    }
    return names;
}

const AudioClip& SilentAudio::Load(std::string_view name) {
    if (const auto found = _clips.find(name); found != _clips.end()) return found->second;
    Assets::Read("audio/" + std::string(name) + ".ogg");  // a misspelt name must fail here too
    constexpr int Frequency = 44100;
    const int seconds = name.ends_with("_tune") ? 60 : 1;
    return _clips[std::string(name)] = {std::string(name), std::int64_t{seconds} * Frequency, Frequency};
}

VoiceId SilentAudio::Start(const VoiceStart& start) {
    started.push_back(start.clip->name);
    return started.size();
}

Vec2 RoughRuler::Measure(const TextBlock& block) {
    float widest = 0, line = 0, lines = 1;
    for (const TextRun& run : block.runs) {
        for (std::string_view rest = run.text; !rest.empty();) {
            const char32_t character = Utf8::Next(rest);
            // At font size 40 a Latin letter advances 22 and an ideograph 40. Wrapping may fall
            // between any two characters, not just between words.
            const float advance = character == '\n' ? 0 : block.fontSize * (character < 0x1100 ? 0.55f : 1);
            if (character == '\n' || (block.wrapWidth > 0 && line + advance > block.wrapWidth)) {
                line = 0;
                ++lines;
            }
            line += advance;
            widest = std::max(widest, line);
        }
    }
    return {widest, lines * block.fontSize * 1.25f};
}

void HeadlessHost::Start(Scene::Builder builder) {
    Quit();
    const auto record = [this](LogLevel, std::string_view line) { log.emplace_back(line); };
    const Platform platform{assets, *preferenceStorage, *analyticsSink, *audioDevice, *textRuler, keyboard, record};
    _app = std::make_unique<App>(platform, options);
    _app->Load(std::move(builder));
}

void HeadlessHost::Quit() {
    if (_app) _app->Quit();
    _app.reset();
    // The pointer came from a frame of the App that has just gone, so it is dropped too.
    _drawn = nullptr;
}

void HeadlessHost::Step(float seconds) {
    audio.now += seconds;
    BeforeFrame.Raise();
    _drawn = &_app->Frame(seconds);
    AfterFrame.Raise();
}

bool HeadlessHost::Logged(std::string_view fragment) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace Zarnel2::Testing
