// Reads and replaces files as a whole. A failure is a std::system_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Zarnel2::Desktop {

std::string ReadWholeFile(const std::filesystem::path& path);

/// Whenever the process or the power goes, the file is left with either its old or its new contents.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace Zarnel2::Desktop
