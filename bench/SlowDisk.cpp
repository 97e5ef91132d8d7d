/*
 * Puts a sleep before each real fsync and fdatasync. A SlowDisk sets its length and its destructor
 * sets it back to zero, so two at once would overwrite each other's.
 */
#include "SlowDisk.h"

#include <atomic>
#include <thread>

#include <unistd.h>

namespace {

// Atomic, because syncs may come from other threads than the one that sets it.
std::atomic<std::chrono::milliseconds> delay{};

void Delay() {
    std::this_thread::sleep_for(delay.load());
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

decltype(fsync) __real_fsync;
decltype(fdatasync) __real_fdatasync;

int __wrap_fsync(int descriptor) {
    Delay();
    return __real_fsync(descriptor);
}
int __wrap_fdatasync(int descriptor) {
    Delay();
    return __real_fdatasync(descriptor);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace Zarnel2::Bench {

SlowDisk::SlowDisk(std::chrono::milliseconds eachSync) {
    delay = eachSync;
}

SlowDisk::~SlowDisk() {
    delay = std::chrono::milliseconds(0);
}

}  // namespace Zarnel2::Bench
