#include "Host/Desktop/Storage/WholeFile.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Core/Guards.h"

namespace Zarnel2::Desktop {
namespace {

/// Makes a system call, again if a signal cut it short.
template <class Call>
auto Checked(Call call) {
    for (;;) {
        if (const auto result = call(); result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

void WriteToDisk(const std::filesystem::path& path, std::string_view contents) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) {
        contents.remove_prefix(Checked([&] { return write(file.descriptor, contents.data(), contents.size()); }));
    }
    Checked([&] { return fsync(file.descriptor); });
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    std::string contents;
    std::array<char, 4096> block{};
    while (const auto size = Checked([&] { return read(file.descriptor, block.data(), block.size()); })) {
        contents.append(block.data(), size);
    }
    return contents;
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view contents) {
    // Not every file system can lock or sync a folder, and a save is better made without than refused.
    const OpenFile folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    flock(folder.descriptor, LOCK_EX);  // a second copy of the game would write into the same draft

    const std::string draft = path.string() + ".tmp";
    const Finally removeFailedDraft([&] { unlink(draft.c_str()); });
    WriteToDisk(draft, contents);
    Checked([&] { return rename(draft.c_str(), path.c_str()); });
    fsync(folder.descriptor);
}

}  // namespace Zarnel2::Desktop
