/*
 * Mixes voices into blocks of stereo samples and counts those samples as its clock. Load keeps
 * each encoded file in memory beside its clip, and Start gives a voice its own decoder over that
 * file. The voices are shared between the game's thread and the rendering one, so each access to
 * them takes the mutex. Ended voices are removed from the map on the way to a new start, not in
 * Render, which therefore frees nothing.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Services/Assets.h"

namespace Zarnel2::inline Engine {

const AudioClip& Mixer::Load(std::string_view name) {
    if (const auto found = _sounds.find(name); found != _sounds.end()) return found->second.clip;
    const std::string path = fmt::format("audio/{}.ogg", name);
    std::string file = Assets::Read(path);
    // The stream reads straight from `file`, so it is a temporary that is gone before the text
    // moves into the map.
    AudioClip clip = OggStream(file).Measure();
    if (clip.samples == 0) throw AssetError(path, "expected Ogg Vorbis sound");
    if (clip.frequency != Frequency) throw AssetError(path, fmt::format("expected a sample rate of {}", Frequency));
    clip.name = name;
    // Map entries stay where they are as others are added, so the returned reference, and the clip
    // address that voices compare, remain valid.
    return _sounds.emplace(name, Sound{std::move(clip), std::move(file)}).first->second.clip;
}

std::optional<Voice> Mixer::TakeEndedVoiceOf(const AudioClip& clip) {
    const std::lock_guard lock(_voicesMutex);
    const auto ended = std::find_if(_voices.begin(), _voices.end(), [&](const auto& entry) {
        return entry.second.Plays(clip) && entry.second.HasEnded();
    });
    if (ended == _voices.end()) return std::nullopt;
    // Taken out of the map under the lock, the voice is then beyond Render's reach and its decoder
    // can be rewound without holding the lock.
    return std::move(_voices.extract(ended).mapped());
}

// Setting a decoder up takes as long as twenty frames of play do, so one that is free is used again.
OggStream Mixer::StreamOf(const AudioClip& clip) {
    if (std::optional<Voice> ended = TakeEndedVoiceOf(clip)) {
        // A decoder that fails to rewind is dropped, and a new one is opened below.
        if (OggStream used = std::move(*ended).TakeStream(); used.Rewind()) return used;
    }
    return OggStream(_sounds.at(clip.name).file);
}

VoiceId Mixer::Start(const VoiceStart& start) {
    Voice voice(start, StreamOf(*start.clip));  // the slow part, kept out of the audio thread's way
    const std::lock_guard lock(_voicesMutex);
    // Ids count up from 1, so 0 is not given to any voice.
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
    // Voices add to what is there, so the block must start silent.
    std::fill(output.begin(), output.end(), StereoSample{});
    const std::lock_guard lock(_voicesMutex);
    for (auto& [id, voice] : _voices) voice.AddTo(output, _rendered, _masterVolume);
    // Limits the sum, not each voice: 0.8 and 0.7 together make 1.5, which becomes 1.
    for (StereoSample& sample : output) {
        sample = {std::clamp(sample.left, -1.0f, 1.0f), std::clamp(sample.right, -1.0f, 1.0f)};
    }
    // Moves on only after the voices are mixed, since they all place this block by its first
    // sample.
    _rendered += static_cast<std::int64_t>(output.size());
}

}  // namespace Zarnel2::inline Engine
