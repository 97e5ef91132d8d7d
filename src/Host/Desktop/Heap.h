// Readies the C library's heap for the game's start, much of which would go on page faults.
#pragma once

namespace Zarnel2::Desktop {

/// Before any other thread runs. Does nothing with a C library that cannot be told.
void PrepareHeap();

}  // namespace Zarnel2::Desktop
