#include "Checks/WatchedStorage.h"

#include "Domain/MemoryWallState.h"
#include "Runtime/Save/GameSaveService.h"
#include "Runtime/Save/SaveJson.h"

namespace Zarnel2::Autoplay {
namespace {

template <class Value>
const Value* Find(const PreferenceValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<Value>(&found->second);
}

}  // namespace

PreferenceValues WatchedStorage::Load() {
    PreferenceValues values = _storage.Load();
    const auto* record = Find<std::string>(values, Runtime::GameSaveService::PrefKey);
    _record = record ? Runtime::SaveJson::Read(*record) : Domain::GameSaveData{};
    const int* highest = Find<int>(values, Domain::MemoryWallState::KeyHighestLevel);
    _highestLevelRemembered = highest ? *highest : 0;
    return values;
}

void WatchedStorage::Store(const PreferenceValues& values) {
    _storage.Store(values);
    Load();
}

}  // namespace Zarnel2::Autoplay
