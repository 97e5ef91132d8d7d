/*
 * Reads from the scene who is in the shop, whose bubble is highlighted, and which tap should come
 * next. NextMove puts candy first; failing that, it keeps the customers who show a patience bar,
 * sorts them by the time they can spare, and taps the first whose button a finger can reach.
 */
#include "Player/Waiter.h"

#include "Engine/Canvas/Image.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Autoplay::Waiter {
namespace {

using Testing::TouchDriver;

Node* Showing(Node& customer, std::string_view path) {
    Node* part = customer.Find(path);
    return part && part->IsActiveInHierarchy() ? part : nullptr;
}

bool IsInQueue(const Node& customer) {
    return customer.name.starts_with("QueueSlot");
}

/// Empty-handed, and not walking away.
bool HopesForCandy(Node* customer) {
    // The portrait is used unchecked, so every customer must have this path, with an Image that
    // has a sprite.
    const Sprite* portrait = customer->Find("Body/Figure/Portrait")->Get<Image>()->sprite;
    return IsInQueue(*customer) && portrait->name.find("_idle") != std::string::npos &&
           TouchDriver::ReachablePoint(*customer);
}

const Node* PatienceBarOf(Node& customer) {
    return Showing(customer, "OrderBubble/Content/Patience/Groove/Fill");
}

/// The bench comes before the queue, unless somebody there has lost half their patience.
float TimeToSpare(Node* customer) {
    // On the bench 0.8 counts as 0.4, so that customer goes before one in the queue at 0.5, but
    // after one at 0.3.
    const float patience = PatienceBarOf(*customer)->anchorMax.x;
    return IsInQueue(*customer) ? patience : patience / 2;
}

}  // namespace

std::vector<Node*> Customers() {
    std::vector<Node*> customers;
    for (const char* place : {"BenchSeats", "QueueRow"}) {
        for (const auto& customer : TouchDriver::Find(place).Children()) {
            if (customer->IsActiveInHierarchy()) customers.push_back(customer.get());
        }
    }
    return customers;
}

Node* BubbleInHand() {
    for (Node* customer : Customers()) {
        if (Showing(*customer, "OrderBubble/Content/Highlight")) return customer->Find("OrderBubble");
    }
    return nullptr;
}

std::optional<Gesture> NextMove() {
    std::vector<Node*> customers = Customers();
    // One hopeful customer settles the matter: if the tray cannot be reached, the result is
    // nothing, and no order is taken up instead.
    if (std::ranges::any_of(customers, HopesForCandy)) return Gesture::Tap("CandyTray");

    // Has to come before the sort, because TimeToSpare dereferences the bar.
    std::erase_if(customers, [](Node* customer) { return !PatienceBarOf(*customer); });
    // A stable sort leaves equals in the order of Customers, with the bench ahead of the queue.
    std::ranges::stable_sort(customers, {}, TimeToSpare);
    for (Node* customer : customers) {
        if (auto tap = Gesture::Tap(*customer->Find("SelectButton"))) return tap;
    }
    return std::nullopt;
}

}  // namespace Zarnel2::Autoplay::Waiter
