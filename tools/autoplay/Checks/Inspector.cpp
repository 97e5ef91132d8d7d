#include "Checks/Inspector.h"

#include "Checks/Fault.h"
#include "Engine/Canvas/HorizontalLayout.h"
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
constexpr Seconds LongestBustle = 60s;

const Runtime::QueueLine& Queue() {
    return Shop::The<Runtime::QueueCustomersController>().Line();
}

bool IsBustling() {
    const auto isOnTheMove = [](const QueueCustomer& it) { return !it.IsWaiting() || it.motion.IsRunning(); };
    return Shop::Flow().IsBusy() || Shop::Flow().IsLevelTransitionExitInProgress() || Queue().Find(isOnTheMove) ||
           Shop::The<Runtime::VendingCustomersController>().HasBlockingAnimationForLevelTransition();
}

/// However long it is, a queue stands evenly about the middle of its row.
std::optional<std::string> FindFaultInTheQueue() {
    const Runtime::QueueLine& queue = Queue();
    const float gap = Shop::Find("QueueRow").Get<HorizontalLayout>()->spacing;
    for (int slot = 0; slot < queue.Size(); ++slot) {
        Node& node = queue[slot].GetNode();
        const float fromMiddle = static_cast<float>(slot) - static_cast<float>(queue.Size() - 1) / 2;
        const Vec2 place{fromMiddle * (gap + node.size.x), 0};
        if (glm::distance(node.position, place) > 0.1f) return node.name + " is out of line";
        if (!node.IsActiveSelf()) return node.name + " is hidden";
        if (queue[slot].order.has_value() != node.Find("OrderBubble/Content/Patience")->IsActiveInHierarchy()) {
            return node.name + " has the wrong bubble";
        }
    }
    return std::nullopt;
}

}  // namespace

void Inspector::Inspect(TouchDriver& glass) const {
    Seconds calm = 0s, bustle = 0s;
    for (;; glass.Wait(Look)) {
        if (IsBustling()) {
            if ((bustle += Look) > LongestBustle) throw Fault("the shop does not come to rest");
            calm = 0s;
        } else if (const std::optional<std::string> unrest = FindUnrest(); !unrest) {
            return;
        } else if ((calm += Look) > LongestSettling) {
            throw Fault("at rest, {}", *unrest);
        }
    }
}

std::optional<std::string> Inspector::FindUnrest() const {
    if (auto stray = _poses.FindStray()) return stray;
    if (auto fault = FindFaultInTheQueue()) return fault;
    return Census::Take().FindGrowthOver(_most);
}

}  // namespace Zarnel2::Autoplay
