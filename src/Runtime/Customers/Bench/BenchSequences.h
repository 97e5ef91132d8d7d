// How a bench customer comes, pays and goes. These only act it out: the seat's state is the controller's to change.
#pragma once

#include "Runtime/Customers/Bench/BenchSeat.h"

namespace Zarnel2::Runtime {

class BenchSequences {
public:
    /// `owner` runs what goes on alongside a sequence.
    BenchSequences(Component& owner, const BenchSettings& settings) : _owner(owner), _settings(settings) {}

    /// To the machine, and from there to the seat, on game time.
    Routine WalkIn(const BenchSeat& seat) const;
    /// The longest that it can take.
    float WalkInEstimate() const;

    /// On game time.
    Routine ReactAndLeave(const BenchSeat& seat, bool success) const;
    /// At the end of a level: all together, without a word, on real time.
    Routine LeaveSilently(std::vector<BenchSeat*> seats) const;

private:
    Routine Walk(Node& customer, Vec2 goal) const;
    Routine Pay(const BenchSeat& seat) const;
    Routine MachineGlowBlinkRoutine() const;
    Routine BubbleFloatAtMachineRoutine(Ref<Node> bubble) const;
    float GlowDuration() const {
        return _settings.machineGlowPulseDuration * static_cast<float>(_settings.machineGlowBlinkCount);
    }

    Component& _owner;
    const BenchSettings& _settings;
};

}  // namespace Zarnel2::Runtime
