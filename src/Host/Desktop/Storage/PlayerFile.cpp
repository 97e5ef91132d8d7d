/*
 * Opens a file and keeps the descriptor only if it passes the checks on kind and size, then closes
 * it on destruction. System calls that report errors through errno go through Checked, which turns
 * a failure into an exception.
 */
#include "Host/Desktop/Storage/PlayerFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zarnel2::Desktop {
namespace {

/// Why the game must not read what is open, or nothing.
const char* Unsuitability(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return "its kind cannot be told";
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    if (static_cast<std::size_t>(status.st_size) > PlayerFile::MaxBytes) return "larger than the game writes";
    return nullptr;
}

}  // namespace

PlayerFile::PlayerFile(const std::filesystem::path& path, int flags)
    : descriptor(Checked([&] { return open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666); })) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed by
    // hand here.
    if (const char* unsuitability = Unsuitability(descriptor)) {
        close(descriptor);
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), unsuitability);
    }
}

PlayerFile::~PlayerFile() {
    close(descriptor);
}

std::size_t PlayerFile::Size() const {
    struct stat status {};
    Checked([&] { return fstat(descriptor, &status); });
    return static_cast<std::size_t>(status.st_size);
}

void PlayerFile::WriteAll(std::string_view contents) const {
    while (!contents.empty()) {
        // A write may take only the first part, so what it took is dropped and the loop goes on
        // with the rest.
        contents.remove_prefix(Checked([&] { return write(descriptor, contents.data(), contents.size()); }));
    }
}

}  // namespace Zarnel2::Desktop
