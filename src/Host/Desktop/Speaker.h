// Plays a mixer on the sound card. Without one it plays it into nothing, so that the audio clock still runs.
#pragma once

#include <thread>

#include "Engine/Audio/Mixer.h"

namespace Zarnel2::Desktop {

class Speaker {
public:
    /// Starts SDL's audio by itself. The mixer must outlive the speaker.
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// The audio clock stands still meanwhile, so the music goes on from where it was.
    void SetPaused(bool paused);

private:
    void PlayToNobody(Mixer& mixer, const std::stop_token& stop) const;

    std::uint32_t _device = 0;
    std::atomic<bool> _paused = false;
    std::jthread _silence;  // keeps the mixer's clock going when there is no device
};

}  // namespace Zarnel2::Desktop
