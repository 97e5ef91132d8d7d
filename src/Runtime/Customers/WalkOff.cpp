/*
 * Lets hits pass through the customers, slides them along in steps, then fades them out, and turns
 * hit blocking back on when the routine's scope ends.
 */
#include "Runtime/Customers/WalkOff.h"

#include "Engine/Core/Guards.h"
#include "Engine/Core/Waits.h"

namespace Zarnel2::Runtime {

Routine WalkOff::Play(std::vector<Ref<Node>> customers, Clock clock) const {
    const auto forEach = [&](auto change) {
        for (const Ref<Node>& customer : customers) {
            if (customer) change(*customer);
        }
    };
    forEach([](Node& customer) { customer.blocksHits = false; });
    const Finally touchable([&] { forEach([](Node& customer) { customer.blocksHits = true; }); });

    float walked = 0;
    co_await Tween(clock, exitDuration, Ease::In, [&](float f) {
        // Moves by the newly covered share, which keeps each customer's own starting point: from
        // 0.2 to 0.5 the step is -300 * 0.3 = -90.
        const float stride = exitOffsetX * (f - std::exchange(walked, f));
        forEach([&](Node& customer) {
            customer.position.x += stride;
            customer.alpha = 1;
        });
    });
    co_await Tween(clock, exitFadeAfterDuration,
                   [&](float f) { forEach([&](Node& customer) { customer.alpha = 1 - f; }); });
}

}  // namespace Zarnel2::Runtime
