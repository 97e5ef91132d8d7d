#include "Host/Desktop/Storage/WholeFile.h"

#include <array>
#include <random>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Core/Guards.h"
#include "Host/Desktop/Storage/PlayerFile.h"

namespace Zarnel2::Desktop {
namespace {

void WriteAndSync(const PlayerFile& file, std::string_view contents) {
    file.WriteAll(contents);
    Checked([&] { return fsync(file.descriptor); });
}

/// Drafts that a copy of the game left when it was stopped, and a draft of the fixed name that earlier copies used.
/// The folder is locked, so no other copy is writing one of them now. Unlinking a name never touches what a link at
/// it points to, and a folder of that name is left where it is.
void RemoveStaleDrafts(const std::filesystem::path& folderPath, int folder, const std::string& draftPrefix) {
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folderPath, unreadable)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(draftPrefix)) unlinkat(folder, name.c_str(), 0);
    }
}

/// A new file, named `prefix` and a random ending. O_EXCL never follows a link, nor opens what is there already.
int CreateUnused(const std::filesystem::path& prefix, std::string& name) {
    std::random_device random;
    for (;;) {
        name = fmt::format("{}-{:08x}", prefix.string(), random());
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) return descriptor;
        if (errno != EEXIST && errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
    const PlayerFile file(path, O_RDONLY);
    std::string contents;
    std::array<char, 4096> block{};
    while (const auto size = Checked([&] { return read(file.descriptor, block.data(), block.size()); })) {
        contents.append(block.data(), size);
        // It grew since it was opened.
        if (contents.size() > PlayerFile::MaxBytes) throw std::system_error(EFBIG, std::generic_category());
    }
    return contents;
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view contents) {
    // Not every file system can lock or sync a folder, and a save is better made without than refused.
    const std::filesystem::path folderPath = std::filesystem::absolute(path).parent_path();
    const PlayerFile folder(Checked([&] { return open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    flock(folder.descriptor, LOCK_EX);  // a second copy of the game would take its draft for a stale one

    const std::string draftPrefix = path.filename().string() + ".tmp";
    RemoveStaleDrafts(folderPath, folder.descriptor, draftPrefix);
    std::string draft;
    const PlayerFile file(CreateUnused(folderPath / draftPrefix, draft));
    const Finally removeFailedDraft([&] { unlink(draft.c_str()); });
    WriteAndSync(file, contents);
    Checked([&] { return rename(draft.c_str(), path.c_str()); });
    fsync(folder.descriptor);
}

void WriteNewFile(const std::filesystem::path& path, std::string_view contents) {
    const PlayerFile file(Checked([&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }));
    try {
        WriteAndSync(file, contents);
    } catch (const std::system_error&) {
        unlink(path.c_str());  // a part of it would pass for the whole
        throw;
    }
}

}  // namespace Zarnel2::Desktop
