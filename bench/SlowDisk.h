// While one lives, every sync of a file to the disk takes longer, as on a busy or a failing disk. The bench is linked
// so that its calls to fsync and fdatasync come here first, whichever thread makes them.
#pragma once

#include <chrono>

namespace Zarnel2::Bench {

class SlowDisk {
public:
    explicit SlowDisk(std::chrono::milliseconds eachSync);
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
    ~SlowDisk();
};

}  // namespace Zarnel2::Bench
