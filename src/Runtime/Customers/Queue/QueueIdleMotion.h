// Keeps waiting customers alive, on game time: they breathe, sway and fidget, each slot to a rhythm of its own.
#pragma once

#include <array>

#include "Runtime/Customers/Queue/QueueLine.h"

namespace Zarnel2::Runtime {

class QueueIdleMotion {
public:
    /// Slots beyond these breathe and sway in step, and do not fidget.
    static constexpr int MaxQueueSlots = 8;

    QueueIdleMotion(const QueueSettings& settings, const QueueLine& line) : _settings(settings), _line(line) {}

    void Update();

    /// Starts the slot's rhythm over, for a customer who has just come to stand there.
    void SnapIdleMotionPhasesForSlot(int slot);
    void SnapIdleMotionPhasesForAllSlots();
    void ResetFidgets();

private:
    /// Something brief that happens again and again, after a random pause.
    struct Fidget {
        /// Rises from 0 to 1 and falls back while it happens, and is 0 in between.
        float Swing(float pauseMin, float pauseMax, float duration);

        std::optional<double> next, started;
    };
    struct Rhythm {
        double origin = 0;
        Fidget bounce, pulse;
    };

    void UpdateIdleBreathing(int slot, Node& portrait, bool atEase) const;
    /// `sway` is the slot's, in this frame.
    void UpdateWeightShift(int slot, Node& portrait, float sway) const;
    void UpdateCoinFloat(int slot, Node& portrait) const;
    void UpdateReceiptImpatience(int slot, Node& portrait, float sway);
    void UpdateReceiptPulse(int slot, Node& bubble);

    /// Between -1 and 1. `spread` sets the periods of neighbouring slots apart.
    float Wave(int slot, float periodMin, float periodMax, float spread) const;
    float Sway(int slot) const;
    Rhythm* RhythmOf(int slot) { return slot < MaxQueueSlots ? &_rhythms[static_cast<std::size_t>(slot)] : nullptr; }

    const QueueSettings& _settings;
    const QueueLine& _line;
    std::array<Rhythm, MaxQueueSlots> _rhythms;
};

}  // namespace Zarnel2::Runtime
