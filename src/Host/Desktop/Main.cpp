/*
 * Prepares the heap before anything else, reads the options and runs the game, turning a standard
 * exception from any of these steps into one line on standard error and a failing exit code.
 */
#include "Game/ShippedScene.h"
#include "Host/Desktop/DesktopHost.h"
#include "Host/Desktop/Heap.h"

int main(int argc, char** argv) try {
    using namespace Zarnel2;
    Desktop::PrepareHeap();
    const auto parsed = Desktop::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    const auto& options = std::get<Desktop::Options>(parsed);
    Desktop::DesktopHost(options, Game::ShippedScene({.debug = options.debug})).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zarnel: error: %s\n", error.what());
    return EXIT_FAILURE;
}
