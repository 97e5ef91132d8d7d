// Takes a served cup from its commit to its reward or its fail, by way of the animations in between.
#pragma once

#include <functional>
#include <optional>

#include "Runtime/Flow/CupAssembly.h"
#include "Runtime/Flow/LevelProgress.h"

namespace Zarnel2::Runtime {

class OrderOutcome {
public:
    /// `owner` runs the delay before a fail.
    OrderOutcome(Component& owner, OrderFlowPorts& ports, ServedOrder& served, CupAssembly& cup,
                 LevelProgress& progress)
        : _owner(owner), _ports(ports), _served(served), _cup(cup), _progress(progress) {}

    void Commit(Domain::ServiceType type);
    void Fail(std::string_view reason, Domain::WrongReason wrongReason);
    /// Whatever is still to come of the outcome does nothing.
    void Cancel();
    /// Gives at once what is still to come of an outcome whose animations were stopped with the game screen: the
    /// wrong cup's fail, the rest of a perfect serve, or its heart.
    void FinishCutShort();
    /// The order's own heart is being added at this moment.
    bool IsRewarding() const { return _rewarding.IsSet(); }

private:
    /// Lives as long as the outcome belongs to the order at the counter.
    struct Claim : Tracked {};
    /// The step of the outcome that the animations now running lead to.
    enum class Due { Nothing, Fail, CompletePerfect, Reward };

    std::function<void()> UnlessCancelled(void (OrderOutcome::*step)());
    void ServePerfect(Domain::ServiceType type);
    void ServeWrong(const Domain::EvalResult& result);
    Routine DelayedFail(Domain::EvalResult result);
    void RevealBroth();
    void CompletePerfect();
    bool TryPlayCustomerSequence();
    void ApplyPerfectServeReward();
    void EndPerfect();
    void End();

    Component& _owner;
    OrderFlowPorts& _ports;
    ServedOrder& _served;
    CupAssembly& _cup;
    LevelProgress& _progress;
    std::optional<Claim> _claim;
    RoutineHandle _delayedFail;
    Flag _rewarding;
    Due _due = Due::Nothing;
    Domain::EvalResult _wrong;
    Domain::ServiceType _servedAs{};
};

}  // namespace Zarnel2::Runtime
