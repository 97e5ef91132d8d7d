// Waits for the shop to come to rest, and then holds it against a full shop that nobody has touched.
#pragma once

#include "Checks/Census.h"
#include "Checks/RestPoses.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Autoplay {

class Inspector {
public:
    /// Takes its measure from a full shop, and leaves that unfit for play.
    Inspector() = default;

    /// With no finger down and nothing covering the shop. Throws a Fault.
    void Inspect(Testing::TouchDriver& glass) const;
    /// Straight after `Inspect`: everyone who shows an order can be picked. It empties the cup.
    static void CallTheRoll(Testing::TouchDriver& glass);
    /// A closer count, of a game that is not played on: what sleeps holds no subscription, and so hides a small leak.
    void InspectAtTheEnd() const;

private:
    std::optional<std::string> FindUnrest() const;

    const RestPoses _poses = RestPoses::Take();
    const Census _most = Census::TakeWithEverythingAwake();
};

}  // namespace Zarnel2::Autoplay
