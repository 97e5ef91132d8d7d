// The game as its own main starts it, with the same options. It ends once the whole title screen is up,
// which is just before the game would open the sound card.
#include "Game/ShippedScene.h"
#include "Host/Desktop/DesktopHost.h"
#include "Host/Desktop/Heap.h"
#include "Probe.h"

int main(int argc, char** argv) try {
    using namespace Zarnel2;
    Desktop::PrepareHeap();
    Desktop::DesktopHost host(std::get<Desktop::Options>(Desktop::ParseOptions(argc, argv)), Game::ShippedScene({}));
    while (!host.ShowFrame().IsSharp()) continue;
    Bench::ReportShown();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
