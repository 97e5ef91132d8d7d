/*
 * Passes libFuzzer's bytes to Try as text, and lets its exceptions through, so that they end the
 * run as a crash.
 */
#include "Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Zarnel2::Testing::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
