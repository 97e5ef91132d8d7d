#include "Host/Desktop/Storage/PreferenceFile.h"

#include "Engine/Core/Log.h"
#include "Host/Desktop/Storage/PreferenceJson.h"
#include "Host/Desktop/Storage/WholeFile.h"

namespace Zarnel2::Desktop {
namespace {

ParsedPreferences Read(const std::filesystem::path& path) {
    try {
        return ParsePreferences(ReadWholeFile(path));
    } catch (const std::system_error& error) {
        return {.complete = error.code() == std::errc::no_such_file_or_directory};
    }
}

std::filesystem::path UnusedNameBeside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.unreadable-{}", path.string(), number);
        if (!exists(symlink_status(name))) return name;
    }
}

}  // namespace

PreferenceValues PreferenceFile::Load() {
    const ParsedPreferences parsed = Read(_path);
    _unreadable = !parsed.complete;
    if (_unreadable) Salvage(parsed.values);
    return parsed.values;
}

void PreferenceFile::Store(const PreferenceValues& values) {
    try {
        create_directories(absolute(_path).parent_path());
        if (_unreadable) SetAside();
        ReplaceWholeFile(_path, FormatPreferences(values));
    } catch (const std::system_error& error) {
        throw StorageError(fmt::format("{}: {}", _path.string(), error.code().message()));
    }
}

// Stored at once, because the game saves only after a change.
void PreferenceFile::Salvage(const PreferenceValues& readable) {
    try {
        Store(readable);
    } catch (const StorageError& error) {
        Log::Warning("[PreferenceFile] The preferences can be neither read nor replaced: {}", error.what());
    }
}

void PreferenceFile::SetAside() {
    if (exists(symlink_status(_path))) {
        const std::filesystem::path aside = UnusedNameBeside(_path);
        rename(_path, aside);
        Log::Warning("[PreferenceFile] The preferences could not be read in full, and are kept as {}", aside.string());
    }
    _unreadable = false;
}

}  // namespace Zarnel2::Desktop
