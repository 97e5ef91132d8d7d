// The input is the analytics log that an earlier run left, cut short anywhere. The lines of this run follow its last
// whole line, each on a line of its own.
#include "Fuzzing.h"
#include "Host/Desktop/Storage/AnalyticsFile.h"
#include "Host/Desktop/Storage/WholeFile.h"
#include "Host/ScratchFolder.h"

void Zarnel2::Testing::Try(std::string_view input) {
    static const ScratchFolder folder;
    const std::filesystem::path log = folder.path / "analytics.jsonl";
    Desktop::ReplaceWholeFile(log, input);

    Desktop::AnalyticsFile analytics(folder.path);
    Require(analytics.Open(), "the log cannot be opened");
    analytics.Write(R"({"event":"one"})");
    analytics.Write(R"({"event":"two"})");

    const std::size_t wholeLines = input.rfind('\n') == input.npos ? 0 : input.rfind('\n') + 1;
    const std::string expected =
        std::string(input.substr(0, wholeLines)) + "{\"event\":\"one\"}\n{\"event\":\"two\"}\n";
    Require(Desktop::ReadWholeFile(log) == expected, "the log is not its earlier whole lines and then this run's");
}
