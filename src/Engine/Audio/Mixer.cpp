#include "Engine/Audio/Mixer.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Services/Assets.h"

namespace Zarnel2::inline Engine {

const AudioClip& Mixer::Load(std::string_view name) {
    if (const auto found = _sounds.find(name); found != _sounds.end()) return found->second.clip;
    const std::string path = fmt::format("audio/{}.ogg", name);
    std::string file = Assets::Read(path);
    AudioClip clip = OggStream(file).Measure();
    if (clip.samples == 0) throw AssetError(path, "expected Ogg Vorbis sound");
    if (clip.frequency != Frequency) throw AssetError(path, fmt::format("expected a sample rate of {}", Frequency));
    clip.name = name;
    return _sounds.emplace(name, Sound{std::move(clip), std::move(file)}).first->second.clip;
}

VoiceId Mixer::Start(const VoiceStart& start) {
    Voice voice(start, _sounds.at(start.clip->name).file);  // the slow part, kept out of the audio thread's way
    const std::lock_guard lock(_voicesMutex);
    std::erase_if(_voices, [](const auto& entry) { return entry.second.HasEnded(); });
    _voices.emplace(++_lastVoice, std::move(voice));
    return _lastVoice;
}

void Mixer::Stop(VoiceId voice) {
    const std::lock_guard lock(_voicesMutex);
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.Stop();
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    const std::lock_guard lock(_voicesMutex);
    if (const auto found = _voices.find(voice); found != _voices.end()) found->second.SetVolume(volume);
}

void Mixer::Render(std::span<StereoSample> output) {
    std::fill(output.begin(), output.end(), StereoSample{});
    const std::lock_guard lock(_voicesMutex);
    for (auto& [id, voice] : _voices) voice.AddTo(output, _rendered, _masterVolume);
    for (StereoSample& sample : output) {
        sample = {std::clamp(sample.left, -1.0f, 1.0f), std::clamp(sample.right, -1.0f, 1.0f)};
    }
    _rendered += static_cast<std::int64_t>(output.size());
}

}  // namespace Zarnel2::inline Engine
