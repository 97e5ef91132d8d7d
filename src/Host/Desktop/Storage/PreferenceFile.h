// Keeps the preferences in preferences.json. A file that cannot be read in full is set aside, never overwritten.
#pragma once

#include <filesystem>

#include "Engine/Services/Preferences.h"

namespace Zarnel2::Desktop {

class PreferenceFile : public PreferenceStorage {
public:
    explicit PreferenceFile(const std::filesystem::path& dataFolder) : _path(dataFolder / "preferences.json") {}

    PreferenceValues Load() override;
    void Store(const PreferenceValues& values) override;

private:
    void Salvage(const PreferenceValues& readable);
    void SetAside();

    std::filesystem::path _path;
    bool _unreadable = false;  // and still in its place
};

}  // namespace Zarnel2::Desktop
