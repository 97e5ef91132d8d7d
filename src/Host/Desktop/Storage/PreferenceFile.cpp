/*
 * Loads and stores the preferences as one whole file, and remembers in a flag whether the file in
 * place was read in full. While the flag is set, a store first moves that file to an unused name.
 * Errors on the way to the disk leave as StorageError when storing, and become warnings when
 * loading.
 */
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
        const bool isMissing = error.code() == std::errc::no_such_file_or_directory;
        if (!isMissing) Log::Warning("[PreferenceFile] {} cannot be read: {}", path.string(), error.what());
        // A missing file counts as complete and empty, so a first run sets nothing aside. Any
        // other failure gives no values and marks the file as unreadable.
        return {.complete = isMissing};
    }
}

std::filesystem::path NameBeside(const std::filesystem::path& path, std::string_view kind, int number) {
    return fmt::format("{}.{}-{}", path.string(), kind, number);
}

std::filesystem::path UnusedNameBeside(const std::filesystem::path& path, std::string_view kind) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = NameBeside(path, kind, number);
        // The link itself is looked at, not its target, so a dangling link also counts as a name
        // in use.
        if (!exists(symlink_status(name))) return name;
    }
}

bool Holds(const std::filesystem::path& path, std::string_view text) {
    try {
        return ReadWholeFile(path) == text;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

PreferenceValues PreferenceFile::Load() {
    const ParsedPreferences parsed = Read(_path);
    _unreadable = !parsed.complete;
    // Runs after the flag is set, because Store reads it to decide whether the old file must be
    // moved first.
    if (_unreadable) Salvage(parsed.values);
    return parsed.values;
}

void PreferenceFile::Store(const PreferenceValues& values) {
    try {
        create_directories(absolute(_path).parent_path());
        // Must come before the replacement, which would otherwise overwrite the only copy of what
        // could not be read.
        if (_unreadable) SetAside();
        ReplaceWholeFile(_path, FormatPreferences(values));
    } catch (const std::system_error& error) {
        throw StorageError(fmt::format("{}: {}", _path.string(), error.code().message()));
    }
}

std::string PreferenceFile::KeepAside(std::string_view key, std::string_view text) {
    try {
        create_directories(absolute(_path).parent_path());
        for (int number = 1;; ++number) {
            // With a key of "zarn_save", the first name tried ends in ".zarn_save.damaged-1". If
            // that holds another text, the creation fails with file_exists and the next try ends
            // in "-2".
            const std::filesystem::path aside = NameBeside(_path, std::string(key) + ".damaged", number);
            if (Holds(aside, text)) return aside.string();  // kept by an earlier run, which saved nothing over it
            try {
                WriteNewFile(aside, text);
                return aside.string();
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::file_exists) throw;  // else the name is another record's
            }
        }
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
        const std::filesystem::path aside = UnusedNameBeside(_path, "unreadable");
        rename(_path, aside);
        Log::Warning("[PreferenceFile] The preferences could not be read in full, and are kept as {}", aside.string());
    }
    // Reached only if the rename succeeded or nothing stood at the path. A rename that throws
    // leaves the flag set, so the next store tries again.
    _unreadable = false;
}

}  // namespace Zarnel2::Desktop
