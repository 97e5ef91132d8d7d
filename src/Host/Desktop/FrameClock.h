// Times the frames, and holds them to the display's rate where the driver does not.
#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace Zarnel2::Desktop {

class FrameClock {
public:
    /// The time until now does not count as a part of the next frame.
    void Restart() { _frameStart = Steady::now(); }

    /// Seconds since the last frame began.
    float BeginFrame() {
        const Steady::time_point now = Steady::now();
        return std::chrono::duration<float>(now - std::exchange(_frameStart, now)).count();
    }

    /// The wait ends a little early, so that it never makes a frame miss a display that does pace it.
    void AwaitNextFrame(int refreshRate) const {
        std::this_thread::sleep_until(_frameStart + std::chrono::microseconds(950'000) / refreshRate);
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _frameStart = Steady::now();
};

}  // namespace Zarnel2::Desktop
