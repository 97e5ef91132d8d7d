/*
 * Gives the desktop's command line parser hand-made arguments and checks both outcomes: an exit
 * code with a reason on stderr, or the options to start with.
 */
#include <gmock/gmock.h>

#include "Host/Desktop/Options.h"

namespace Zarnel2::Testing {
namespace {

/// The exit code, and what was printed for the player.
std::pair<int, std::string> Refusal(std::vector<const char*> argv) {
    // The parser gets its arguments as main does, with the program's name first, so the cases list
    // only what follows it.
    argv.insert(argv.begin(), "zarnel");
    testing::internal::CaptureStderr();
    const auto parsed = Desktop::ParseOptions(static_cast<int>(argv.size()), argv.data());
    const std::string printed = testing::internal::GetCapturedStderr();
    // Arguments that parse count as exit code 0, so a bad value that was accepted fails the check
    // for a non-zero code.
    return {std::holds_alternative<int>(parsed) ? std::get<int>(parsed) : 0, printed};
}

TEST(Options, AreRefusedWithTheReasonWhenTheyCannotBeUsed) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--data-dir", ""}, "--data-dir"}, {{"--size", "10x10"}, "--size"}, {{"--log-level", "loud"}, "--log-level"}};
    for (const auto& [arguments, reason] : cases) {
        const auto [exitCode, printed] = Refusal(arguments);
        EXPECT_NE(exitCode, 0) << reason;
        EXPECT_THAT(printed, testing::HasSubstr(reason));
    }
}

TEST(Options, TakeAFolderForTheData) {
    const char* argv[] = {"zarnel", "--data-dir", "saves"};
    EXPECT_EQ(std::get<Desktop::Options>(Desktop::ParseOptions(3, argv)).dataFolder, "saves");
}

}  // namespace
}  // namespace Zarnel2::Testing
