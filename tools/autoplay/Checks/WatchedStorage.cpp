/*
 * Passes reads and writes through to the real storage and keeps the saved record and the highest
 * level as last read from it. Every successful write is followed by a read, so these come from the
 * storage and not from the values the game handed over.
 */
#include "Checks/WatchedStorage.h"

#include "Domain/MemoryWallState.h"
#include "Runtime/Save/GameSaveService.h"
#include "Runtime/Save/SaveJson.h"

namespace Zarnel2::Autoplay {
namespace {

template <class Value>
const Value* Find(const PreferenceValues& values, std::string_view key) {
    const auto found = values.find(key);
    // Null stands both for a missing key and for a value of another type.
    return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

// The try covers the whole function, so text that cannot be parsed gives a default record, just as
// a missing one does.
Domain::GameSaveData RecordIn(const PreferenceValues& values) try {
    const auto* text = Find<std::string>(values, Runtime::GameSaveService::PrefKey);
    return text ? Runtime::SaveJson::Read(*text) : Domain::GameSaveData{};
} catch (const std::exception&) {
    return {};
}

}  // namespace

PreferenceValues WatchedStorage::Load() {
    PreferenceValues values = _storage.Load();
    _record = RecordIn(values);
    const int* highest = Find<int>(values, Domain::MemoryWallState::KeyHighestLevel);
    _highestLevelRemembered = highest ? *highest : 0;
    return values;
}

void WatchedStorage::Store(const PreferenceValues& values) {
    // If the write throws, the flag stays up and the older record is kept, which tells the Referee
    // not to compare them.
    _behind = true;
    _storage.Store(values);
    _behind = false;
    Load();
}

}  // namespace Zarnel2::Autoplay
