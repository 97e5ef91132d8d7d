// What a routine awaits: the next frame, a span of time, a condition or a tween.
#pragma once

#include <type_traits>

#include "Engine/Core/Ease.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"

namespace Zarnel2::inline Engine {

/// g++ 12 destroys twice a lambda that is written inside a co_await expression, so such a lambda must own nothing.
template <class Callable>
inline constexpr bool OwnsNothing = std::is_trivially_destructible_v<Callable>;

class [[nodiscard]] NextFrame final : public Wait {
public:
    bool IsOver() override { return Time::Frame() != _frame; }

private:
    std::uint64_t _frame = Time::Frame();
};

/// Counts from the next frame on, so it always lasts at least until then.
class [[nodiscard]] WaitFor final : public Wait {
public:
    WaitFor(Clock clock, float seconds) : _clock(clock), _remaining(seconds) {}

    bool IsOver() override {
        if (std::exchange(_frame, Time::Frame()) == Time::Frame()) return false;
        _remaining -= Time::Delta(_clock);
        return _remaining <= 0;
    }

private:
    Clock _clock;
    float _remaining;
    std::uint64_t _frame = Time::Frame();
};

/// Does not wait at all when the condition already holds.
template <class Condition>
class [[nodiscard]] WaitUntil final : public Wait {
    static_assert(OwnsNothing<Condition>, "capture by reference, or capture only Refs and plain values");

public:
    explicit WaitUntil(Condition condition) : _condition(condition) {}

    bool IsOver() override { return static_cast<bool>(_condition()); }

private:
    Condition _condition;
};

/// Calls `apply` with the eased fraction of the duration: at once, then once a frame, and last with exactly 1.
/// A duration of 0 or less applies 1 and does not wait.
template <class Apply>
class [[nodiscard]] Tween final : public Wait {
    static_assert(OwnsNothing<Apply>, "capture by reference, or capture only Refs and plain values");

public:
    Tween(Clock clock, float duration, Easing ease, Apply apply)
        : _clock(clock), _duration(duration), _ease(ease), _apply(apply) {}
    Tween(Clock clock, float duration, Apply apply) : Tween(clock, duration, Ease::Linear, apply) {}

    // Asked again in the frame it began, it applies the same value again: the updates may have drawn over it.
    bool IsOver() override {
        const bool newFrame = std::exchange(_frame, Time::Frame()) != Time::Frame();
        const bool over = newFrame && _elapsed >= _duration;
        if (newFrame) _elapsed += Time::Delta(_clock);
        _apply(over ? 1.0f : _ease(Clamp01(_elapsed / _duration)));
        return over;
    }

private:
    Clock _clock;
    float _duration;
    Easing _ease;
    Apply _apply;
    float _elapsed = 0;
    std::uint64_t _frame = ~std::uint64_t{0};
};

}  // namespace Zarnel2::inline Engine
