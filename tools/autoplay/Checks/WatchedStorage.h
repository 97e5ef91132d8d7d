// Stands between the game and its storage and reads back every write, so that a check sees what a new start would.
#pragma once

#include "Domain/GameSaveData.h"
#include "Engine/Services/Preferences.h"

namespace Zarnel2::Autoplay {

class WatchedStorage : public PreferenceStorage {
public:
    explicit WatchedStorage(PreferenceStorage& storage) : _storage(storage) {}

    PreferenceValues Load() override;
    void Store(const PreferenceValues& values) override;
    std::string KeepAside(std::string_view key, std::string_view text) override {
        return _storage.KeepAside(key, text);
    }

    /// A new one when none can be read.
    const Domain::GameSaveData& Record() const { return _record; }
    int HighestLevelRemembered() const { return _highestLevelRemembered; }
    /// The last write was refused, through no fault of the game.
    bool IsBehind() const { return _behind; }

private:
    PreferenceStorage& _storage;
    Domain::GameSaveData _record;
    int _highestLevelRemembered = 0;
    bool _behind = false;
};

}  // namespace Zarnel2::Autoplay
