#include "Game/Bench.h"

#include "Engine/Canvas/Build.h"
#include "Runtime/Customers/QueueCustomersController.h"

namespace Zarnel2::Game {
namespace {

AudioSource& AddSound(Node& parent, std::string name, std::string_view clip) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.clip = &Audio::Clip(clip);
    return source;
}

void BuildVendingMachine(Node& area, Runtime::BenchSettings& bench) {
    Node& machine = AddImage(area, "VendingMachine", "shop/vending_machine", At(968, 562)).GetNode();
    bench.machineGlow = AddImage(machine, "MachineGlow", "shop/vending_glow");
    bench.machineGlow->GetNode().SetActive(false);
    bench.paymentBeepSfx = AddSound(machine, "PaymentBeep", "payment_beep");
    bench.paymentDingSfx = AddSound(machine, "PaymentDing", "payment_ding");
}

void BuildSeats(Node& area, Runtime::BenchSettings& bench) {
    AddImage(area, "BenchFrame", "shop/bench", At(738, 632));
    bench.benchContainer = AddNode(area, "BenchSeats");
    bench.seatStartPosition = At(738, 470).position;
    bench.seatSpacing = {0, -160};
    bench.walkInOffsetX = 76;
    // One above the other, in the gap between the sign and the queue's bubbles.
    bench.bubbleOffsets = {{-314, 44}, {-314, -20}};
    // A bubble that is beside its customer is clear of the machine as it is.
    bench.bubbleContentOffsetAtMachine = Vec2{0};
}

}  // namespace

Runtime::VendingCustomersController& BuildBench(Node& area, const Rules& rules, const CustomerTemplates& customers,
                                                Runtime::QueueCustomersController& queue) {
    auto& bench = area.Add<Runtime::VendingCustomersController>();
    BuildSeats(area, bench);
    BuildVendingMachine(area, bench);  // in front, so that customers step out from behind it
    bench.flow = rules.flow;
    bench.config = rules.config;
    bench.catalog = customers.characters;
    bench.customerTemplate = customers.bench;
    bench.queue = queue;
    queue.vending = bench;
    rules.flow.vendingCustomers = bench;
    return bench;
}

}  // namespace Zarnel2::Game
