#include "Host/Desktop/Storage/AnalyticsFile.h"

#include "Engine/Core/Log.h"

namespace Zarnel2::Desktop {

bool AnalyticsFile::Open() {
    std::error_code shownByTheStream;
    create_directories(_path.parent_path(), shownByTheStream);
    _file = std::ofstream(_path, std::ios::app | std::ios::ate);
    if (_file) _bytes = _file.tellp();
    return _file.is_open();
}

void AnalyticsFile::Write(std::string_view jsonLine) {
    if (!_file.is_open()) return;
    if (_bytes + jsonLine.size() + 1 > MaxBytes) Rotate();
    _file << jsonLine << '\n' << std::flush;
    _bytes += jsonLine.size() + 1;
    if (_file) return;
    Log::Warning("[AnalyticsFile] {} cannot be written, so nothing more is recorded", _path.string());
    _file.close();
}

void AnalyticsFile::Rotate() {
    _file.close();
    std::error_code failed;
    rename(_path, std::filesystem::path(_path).replace_extension(".1.jsonl"), failed);
    if (!failed) Open();
}

}  // namespace Zarnel2::Desktop
