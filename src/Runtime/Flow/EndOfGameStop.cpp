/*
 * Acts on changes of the won state: repeated winning calls start one walk-off, and customers are
 * regenerated when won turns to not won.
 */
#include "Runtime/Flow/EndOfGameStop.h"

namespace Zarnel2::Runtime {

void EndOfGameStop::Follow(bool gameIsWon) {
    if (std::exchange(_wasEndOfGameStop, gameIsWon) && !gameIsWon) End();
    if (gameIsWon) Begin();
}

void EndOfGameStop::Begin() {
    // Without a queue the flag stays false, so a later call can still start the exit.
    if (!_ports.queueCustomers || std::exchange(_evacuationStarted, true)) return;
    _ports.queueCustomers->BeginLevelTransitionExitSequence([] {});
}

void EndOfGameStop::End() {
    _evacuationStarted = false;
    if (_ports.queueCustomers) _ports.queueCustomers->RegenerateAllOrders();
    if (_ports.vendingCustomers) _ports.vendingCustomers->RegenerateAllOrders();
}

}  // namespace Zarnel2::Runtime
