// The input is the preferences file, as the game finds it on disk.
#include "Fuzzing.h"
#include "Host/Desktop/Storage/PreferenceFile.h"
#include "Host/Desktop/Storage/PreferenceJson.h"
#include "Host/Desktop/Storage/WholeFile.h"
#include "Host/ScratchFolder.h"

namespace Zarnel2::Testing {
namespace {

// The folder is made once and emptied for each input, or a file set aside for an earlier input
// would still be found.
const std::filesystem::path& EmptyFolder() {
    static const ScratchFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) remove_all(entry.path());
    return folder.path;
}

}  // namespace

void Try(std::string_view input) {
    const std::filesystem::path& folder = EmptyFolder();
    const std::filesystem::path file = folder / "preferences.json";
    Desktop::ReplaceWholeFile(file, input);
    const PreferenceValues values = Desktop::PreferenceFile(folder).Load();

    // Parses the same text directly, as the measure for what Load returned and for whether it had
    // to set the file aside.
    const Desktop::ParsedPreferences parsed = Desktop::ParsePreferences(input);
    Require(parsed.values == values, "the file was read otherwise than its text");
    const std::filesystem::path aside = file.string() + ".unreadable-1";
    // Checks both directions: a file that was read in full must not be set aside either. The
    // number is 1 because the folder was empty before.
    Require(parsed.complete != exists(aside), "a file that could not be read in full was not set aside");
    if (!parsed.complete) Require(Desktop::ReadWholeFile(aside) == input, "the file set aside is not the one found");

    // Reads the file as Load has left it, which must now parse in full and give the same values.
    const Desktop::ParsedPreferences again = Desktop::ParsePreferences(Desktop::ReadWholeFile(file));
    Require(again.complete && again.values == values, "what was read does not survive a save");
    // Without values there is nothing from the input to play from.
    if (!values.empty()) PlayFrom(values);
}

}  // namespace Zarnel2::Testing
