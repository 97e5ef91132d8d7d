// Keeps the preferences in preferences.json. A file that cannot be read in full is set aside, never overwritten, and so
// is whatever else stands at that name (a pipe, a link to a device, a file far too large to be the game's).
#pragma once

#include <filesystem>

#include "Engine/Services/Preferences.h"

namespace Zarnel2::Desktop {

class PreferenceFile : public PreferenceStorage {
public:
    explicit PreferenceFile(const std::filesystem::path& dataFolder) : _path(dataFolder / "preferences.json") {}

    PreferenceValues Load() override;
    void Store(const PreferenceValues& values) override;
    /// In a new file beside the preferences, "preferences.json.zarn_save.damaged-1" say, unless one of them holds the
    /// same text already.
    std::string KeepAside(std::string_view key, std::string_view text) override;

private:
    void Salvage(const PreferenceValues& readable);
    void SetAside();

    std::filesystem::path _path;
    bool _unreadable = false;  // and still in its place
};

}  // namespace Zarnel2::Desktop
