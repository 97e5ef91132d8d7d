// A base that recycles its objects' memory, so that starting a routine does not reach the heap once play has warmed up.
#pragma once

#include <cstddef>

namespace Zarnel2::inline Engine {

struct Pooled {
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

}  // namespace Zarnel2::inline Engine
