// A folder on the real disk that is gone after the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

namespace Zarnel2::Testing {

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the X's in this very string, so path can be taken from it only after
        // the call.
        std::string pattern = std::filesystem::temp_directory_path() / "zarnel-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    // A copy would remove the same folder a second time.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { remove_all(path); }

    // Bare names of the direct entries, sorted by the set, so that tests can list them in
    // alphabetical order.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename());
        return names;
    }

    std::filesystem::path path;
};

}  // namespace Zarnel2::Testing
