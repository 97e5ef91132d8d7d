#include "Engine/Services/Preferences.h"

#include "Engine/Core/Log.h"

namespace Zarnel2::inline Engine {

Preferences::Preferences(PreferenceStorage& storage) : _storage(storage), _values(storage.Load()), _stored(_values) {}

template <class Value>
const Value* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<Value>(&found->second);
}

bool Preferences::HasKey(std::string_view key) {
    return Current()._values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Current().Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Current().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Current()._values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Current()._values[std::string(key)] = std::string(value);
}

void Preferences::DeleteKey(std::string_view key) {
    Current()._values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    Current()._values.clear();
}

void Preferences::Save() {
    try {
        SaveOrThrow();
    } catch (const StorageError& error) {
        Log::Warning("[Preferences] Save failed: {}", error.what());
    }
}

void Preferences::SaveOrThrow() {
    Preferences& self = Current();
    if (self._values == self._stored) return;
    self._storage.Store(self._values);
    self._stored = self._values;
}

}  // namespace Zarnel2::inline Engine
