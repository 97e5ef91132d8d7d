// Hides where the standard library keeps its coroutine support: the browser build's has it under `experimental`.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace Zarnel2::inline Engine {
namespace Coro = std;
}
#else
#include <experimental/coroutine>
namespace Zarnel2::inline Engine {
namespace Coro = std::experimental;
}
#endif
