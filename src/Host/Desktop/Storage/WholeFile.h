// Reads and replaces files as a whole. A failure is a std::system_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Zarnel2::Desktop {

/// Refuses what is not a regular file of at most `PlayerFile::MaxBytes`, as a player file is opened.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Whenever the process or the power goes, the file is left with either its old or its new contents. The draft is a
/// file of its own, made new beside it, so that nothing that already stands at the draft's name is written through.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view contents);

/// Writes a file that is not there yet, and never another: a name that is taken is an error (EEXIST).
void WriteNewFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace Zarnel2::Desktop
