#include "Game/Queue.h"

#include "Engine/Canvas/Build.h"
#include "Engine/Canvas/HorizontalLayout.h"
#include "Game/OrderBubbleShape.h"
#include "Game/Style.h"

namespace Zarnel2::Game {
namespace {

using Runtime::QueueCustomersController;

constexpr Vec2 BubbleOffset{0, 236};

/// Three customers fill it. It stands on the counter's edge, so that a longer queue shrinks towards that.
Node& AddRow(Node& area) {
    Node& row = AddNode(area, "QueueRow", At(540, CounterTop).Sized(960, 140));
    row.pivot = {0.5f, 0};
    row.Add<HorizontalLayout>().spacing = 120;
    return row;
}

Template<Image> FlyingIcon(const char* name, const char* sprite) {
    return [name, sprite](Node& parent) -> Image& { return AddImage(parent, name, sprite); };
}

void AddFlights(QueueCustomersController& queue, Node& flights) {
    flights.sortingOrder = Layer::Flights;
    queue.heartFlight.candyOverlayParent = flights;
    queue.heartFlight.heartSortOrder = Layer::Flights;
    queue.heartFlight.heartIconTemplate = FlyingIcon("FlyingHeart", "ui/heart");
    queue.candyIconTemplate = FlyingIcon("FlyingCandy", "counter/candy");
}

}  // namespace

QueueCustomersController& BuildQueue(Node& area, Node& flights, const Rules& rules,
                                     const CustomerTemplates& customers) {
    auto& queue = area.Add<QueueCustomersController>();
    queue.flow = rules.flow;
    queue.config = rules.config;
    queue.catalog = customers.characters;
    queue.customerTemplate = customers.queue;
    queue.queueContainer = AddRow(area);
    // The queue runs along the counter rather than away from it, so every slot is alike.
    queue.bubbleOffsets.assign(Runtime::QueueIdleMotion::MaxQueueSlots, BubbleOffset);
    queue.slotScales.clear();
    queue.longQueueScale = TallBubbleScale;
    AddFlights(queue, flights);
    rules.flow.queueCustomers = queue;
    return queue;
}

}  // namespace Zarnel2::Game
