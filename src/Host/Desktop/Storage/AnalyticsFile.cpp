#include "Host/Desktop/Storage/AnalyticsFile.h"

#include <array>

#include <fcntl.h>
#include <unistd.h>

#include "Engine/Core/Log.h"

namespace Zarnel2::Desktop {

bool AnalyticsFile::Open() {
    _file.reset();
    std::error_code shownByTheOpen;
    create_directories(_path.parent_path(), shownByTheOpen);
    try {
        _file.emplace(_path, O_RDWR | O_APPEND | O_CREAT);
        _bytes = _file->Size();
        DropTornLine();
        return true;
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::permission_denied) {
            Log::Warning("[AnalyticsFile] {} cannot be used, so nothing is recorded: {}", _path.string(), error.what());
        }
        _file.reset();
        return false;
    }
}

// The line that was being written when the disk filled up or the game was stopped is cut back to the end of the last
// whole one, so that the next line does not run on from it.
void AnalyticsFile::DropTornLine() {
    std::array<char, 4096> block{};
    std::size_t end = _bytes;
    while (end > 0) {
        const std::size_t start = end > block.size() ? end - block.size() : 0;
        const auto size = Checked([&] { return pread(_file->descriptor, block.data(), end - start, start); });
        const std::string_view read(block.data(), size);
        if (const std::size_t newline = read.rfind('\n'); newline != read.npos) {
            end = start + newline + 1;
            break;
        }
        end = start;
    }
    if (end == _bytes) return;
    Checked([&] { return ftruncate(_file->descriptor, static_cast<off_t>(end)); });
    _bytes = end;
}

void AnalyticsFile::Write(std::string_view jsonLine) {
    if (!_file) return;
    if (_bytes + jsonLine.size() + 1 > MaxBytes) Rotate();
    if (!_file) return;
    std::string line = std::string(jsonLine) + '\n';  // in one write, so that a line is cut only where the disk is full
    try {
        _file->WriteAll(line);
        _bytes += line.size();
    } catch (const std::system_error& error) {
        Log::Warning("[AnalyticsFile] {} cannot be written, so nothing more is recorded: {}", _path.string(),
                     error.what());
        ftruncate(_file->descriptor, static_cast<off_t>(_bytes));  // the part of the line that was written
        _file.reset();
    }
}

void AnalyticsFile::Rotate() {
    _file.reset();
    std::error_code failed;
    rename(_path, std::filesystem::path(_path).replace_extension(".1.jsonl"), failed);
    if (!failed) Open();
}

}  // namespace Zarnel2::Desktop
