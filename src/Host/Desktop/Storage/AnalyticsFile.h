// Appends the analytics lines to analytics.jsonl. A full file becomes analytics.1.jsonl, in place of the one before.
// A line is there whole or not at all: one that a full disk or a kill cut short is taken off again.
#pragma once

#include <filesystem>
#include <optional>

#include "Engine/Services/Analytics.h"
#include "Host/Desktop/Storage/PlayerFile.h"

namespace Zarnel2::Desktop {

class AnalyticsFile : public AnalyticsSink {
public:
    static constexpr std::size_t MaxBytes = 1'000'000;

    explicit AnalyticsFile(const std::filesystem::path& dataFolder) : _path(dataFolder / "analytics.jsonl") {}

    /// False, with a warning, where there is something other than a regular file at the path.
    bool Open() override;
    /// A failure is one warning, and nothing more is written until the file is opened again.
    void Write(std::string_view jsonLine) override;

private:
    void Rotate();
    void DropTornLine();

    std::filesystem::path _path;
    std::optional<PlayerFile> _file;
    std::size_t _bytes = 0;
};

}  // namespace Zarnel2::Desktop
