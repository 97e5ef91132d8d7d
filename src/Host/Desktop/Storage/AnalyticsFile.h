// Appends the analytics lines to analytics.jsonl. A full file becomes analytics.1.jsonl, in place of the one before.
#pragma once

#include <filesystem>
#include <fstream>

#include "Engine/Services/Analytics.h"

namespace Zarnel2::Desktop {

class AnalyticsFile : public AnalyticsSink {
public:
    static constexpr std::size_t MaxBytes = 1'000'000;

    explicit AnalyticsFile(const std::filesystem::path& dataFolder) : _path(dataFolder / "analytics.jsonl") {}

    bool Open() override;
    /// A failure is one warning, and nothing more is written until the file is opened again.
    void Write(std::string_view jsonLine) override;

private:
    void Rotate();

    std::filesystem::path _path;
    std::ofstream _file;
    std::size_t _bytes = 0;
};

}  // namespace Zarnel2::Desktop
