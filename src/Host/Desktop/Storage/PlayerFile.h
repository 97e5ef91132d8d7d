// An open file in the player's data folder, which is theirs to fill with anything: a pipe would keep a reader waiting
// for a writer, and a device such as /dev/zero never ends. So a file is opened without waiting, and kept only when it
// is a regular file of a size the game could have written. A failure is a std::system_error.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Zarnel2::Desktop {

/// Makes a system call, again if a signal cut it short.
template <class Call>
auto Checked(Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

class PlayerFile {
public:
    /// Far above anything that the game writes, and far below what would strain the memory.
    static constexpr std::size_t MaxBytes = 8 << 20;

    /// With `flags` as for open(2); O_CREAT makes it with the usual rights.
    PlayerFile(const std::filesystem::path& path, int flags);
    /// Takes over a descriptor that is open already.
    explicit PlayerFile(int descriptor) : descriptor(descriptor) {}
    PlayerFile(const PlayerFile&) = delete;
    PlayerFile& operator=(const PlayerFile&) = delete;
    ~PlayerFile();

    std::size_t Size() const;
    /// All of `contents`, however many writes it takes.
    void WriteAll(std::string_view contents) const;

    const int descriptor;
};

}  // namespace Zarnel2::Desktop
