/*
 * Polls the shop until nothing moves, then looks for anything that differs from the untouched shop
 * or from the state of play. Movement and a wrong picture have separate time limits, so a slow
 * customer is not mistaken for a node left astray. The reference poses and counts are taken when
 * the Inspector is built, and every later look is measured against them.
 */
#include "Checks/Inspector.h"

#include "Checks/Fault.h"
#include "Checks/Untruths.h"
#include "Player/Waiter.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Customers/VendingCustomersController.h"
#include "Support/Shop.h"

namespace Zarnel2::Autoplay {
namespace {

using namespace Testing;
using Runtime::QueueCustomer;

constexpr Seconds Look = 0.25s;
/// Longer than any animation that needs no customer.
constexpr Seconds LongestSettling = 6s;
// Summed over a whole inspection, and not reset when the shop is calm for a moment.
constexpr Seconds LongestBustle = 60s;

bool IsBustling() {
    const auto isOnTheMove = [](const QueueCustomer& it) { return !it.IsWaiting() || it.motion.IsRunning(); };
    return Shop::Flow().IsBusy() || Shop::Flow().IsLevelTransitionExitInProgress() ||
           Shop::The<Runtime::QueueCustomersController>().Line().Find(isOnTheMove) ||
           Shop::The<Runtime::VendingCustomersController>().HasBlockingAnimationForLevelTransition();
}

}  // namespace

void Inspector::Inspect(TouchDriver& glass) const {
    Seconds calm = 0s, bustle = 0s;
    for (;; glass.Wait(Look)) {
        if (IsBustling()) {
            if ((bustle += Look) > LongestBustle) throw Fault("the shop does not come to rest");
            calm = 0s;
        } else if (const std::optional<std::string> unrest = FindUnrest(); !unrest) {
            // The first calm look without a complaint ends the wait, so a shop already at rest
            // costs no time.
            return;
        } else if ((calm += Look) > LongestSettling) {
            throw Fault("at rest, {}", *unrest);
        }
    }
}

void Inspector::CallTheRoll(TouchDriver& glass) {
    const auto isDisturbed = [] { return IsBustling() || Shop::Find("TutorialOverlay").blocksHits; };
    for (Node* customer : Waiter::Customers()) {
        Node* bubble = customer->Find("OrderBubble");
        // A tap can set the shop moving or bring up a lesson, and the rest of the roll is then
        // given up without a Fault.
        if (isDisturbed()) return;
        if (!bubble->IsActiveSelf()) continue;
        glass.Tap(customer->name + "/SelectButton");
        if (!isDisturbed() && Waiter::BubbleInHand() != bubble) throw Fault("{} cannot be picked", customer->name);
    }
}

void Inspector::InspectAtTheEnd() const {
    // A sequence that is under way holds subscriptions of its own.
    for (const Ref<Component>& component : Scene::FindAll<Component>()) component->StopAllRoutines();
    // Only the subscriptions are copied from the count, since everything has just been stopped and
    // woken and the other figures no longer describe a shop at rest.
    const Census subscriptionsOnly{.subscriptions = Census::TakeWithEverythingAwake().subscriptions};
    if (const auto growth = subscriptionsOnly.FindGrowthOver(_most)) throw Fault("{}", *growth);
}

std::optional<std::string> Inspector::FindUnrest() const {
    // Only the first finding is reported, and the count of objects is taken only when the picture
    // is right.
    if (auto stray = _poses.FindStray()) return stray;
    if (auto untruth = FindUntruth()) return untruth;
    return Census::Take().FindGrowthOver(_most);
}

}  // namespace Zarnel2::Autoplay
