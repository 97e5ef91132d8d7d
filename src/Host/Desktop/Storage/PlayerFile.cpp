#include "Host/Desktop/Storage/PlayerFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zarnel2::Desktop {

PlayerFile::PlayerFile(const std::filesystem::path& path, int flags)
    : descriptor(Checked([&] { return open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666); })) {
    struct stat status{};
    const int failure = fstat(descriptor, &status) != 0                  ? errno
                        : !S_ISREG(status.st_mode)                       ? EINVAL
                        : static_cast<std::size_t>(status.st_size) > MaxBytes ? EFBIG
                                                                         : 0;
    if (failure == 0) return;
    close(descriptor);
    const char* what = failure == EINVAL ? "not a regular file" : failure == EFBIG ? "larger than a game writes" : "";
    throw std::system_error(failure, std::generic_category(), what);
}

PlayerFile::~PlayerFile() {
    close(descriptor);
}

std::size_t PlayerFile::Size() const {
    struct stat status{};
    Checked([&] { return fstat(descriptor, &status); });
    return static_cast<std::size_t>(status.st_size);
}

}  // namespace Zarnel2::Desktop
