// An audio device in software. Its clock counts the samples that it has rendered, so a voice starts on an exact one.
// One thread may call `Render` while the game's thread calls the rest.
#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "Engine/Audio/Voice.h"

namespace Zarnel2::inline Engine {

class Mixer : public AudioDevice {
public:
    /// Of the output, and of every clip.
    static constexpr int Frequency = 44100;

    const AudioClip& Load(std::string_view name) override;
    double Now() override { return static_cast<double>(_rendered) / Frequency; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }

    /// Fills `output` with what comes next. It neither takes nor frees memory.
    void Render(std::span<StereoSample> output);

private:
    struct Sound {
        AudioClip clip;
        std::string file;
    };

    std::optional<Voice> TakeEndedVoiceOf(const AudioClip& clip);
    OggStream StreamOf(const AudioClip& clip);

    std::map<std::string, Sound, std::less<>> _sounds;
    VoiceId _lastVoice = 0;

    std::atomic<std::int64_t> _rendered = 0;
    std::atomic<float> _masterVolume = 1;
    std::mutex _voicesMutex;
    std::map<VoiceId, Voice> _voices;  // one that has ended stays until its clip is next played
};

}  // namespace Zarnel2::inline Engine
