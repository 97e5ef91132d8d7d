// The two clocks of a frame. Game time follows the time scale and stands still in a pause; real time does not.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

enum class Clock { Game, Real };

class Time : public Ambient<Time> {
public:
    /// A stall must not cost the player more patience than this.
    static constexpr float LongestFrame = 1.0f / 3;

    /// Seconds that this frame lasts.
    static float Delta(Clock clock) { return Current().Of(clock).delta; }
    /// Seconds since the App started.
    static double Now(Clock clock) { return Current().Of(clock).now; }
    static std::uint64_t Frame() { return Current()._frame; }

    static float Scale() { return Current()._scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Current()._scale = scale; }

    void BeginFrame(float realSeconds) {
        ++_frame;
        _real.Advance(std::clamp(realSeconds, 0.0f, LongestFrame));
        _game.Advance(_real.delta * _scale);
    }

private:
    struct Reading {
        double now = 0;
        float delta = 0;

        void Advance(float seconds) {
            delta = seconds;
            now += seconds;
        }
    };

    const Reading& Of(Clock clock) const { return clock == Clock::Game ? _game : _real; }

    Reading _game, _real;
    float _scale = 1;
    std::uint64_t _frame = 0;
};

}  // namespace Zarnel2::inline Engine
