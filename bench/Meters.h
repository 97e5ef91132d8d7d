// Running totals that are taken from outside the game, so that they do not rest on what it says of itself.
#pragma once

#include "Engine/Render/Rasteriser.h"

namespace Zarnel2::Bench {

/// The difference of two readings is the cost of what came between them.
struct Reading {
    static Reading Now();

    Milliseconds time{0};
    /// Stands still while this thread waits, be it for a disk or for its turn on a busy machine.
    Milliseconds processorTime{0};
    /// By this thread, with `new` or from within a C library.
    long allocations = 0;
    long drawCalls = 0;

    friend Reading operator-(const Reading& a, const Reading& b) {
        return {a.time - b.time, a.processorTime - b.processorTime, a.allocations - b.allocations,
                a.drawCalls - b.drawCalls};
    }
};

}  // namespace Zarnel2::Bench
