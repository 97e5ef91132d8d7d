// Plays a mixer on the sound card. Without one it plays it into nothing, so that the audio clock still runs.
#pragma once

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
    void SetPaused(bool paused) const;

private:
    std::uint32_t _device = 0;
};

}  // namespace Zarnel2::Desktop
