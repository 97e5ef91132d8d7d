/*
 * Keeps the player's values in memory and writes them out on Save. _values holds the current state
 * and _stored what the storage is believed to hold. Each change marks its key as touched before
 * altering _values, so Save compares and copies only those keys, though the storage always
 * receives the full set. CheckStorage picks up failures that surface after Store has returned and
 * makes the next Save write regardless of differences.
 */
#include "Engine/Services/Preferences.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Zarnel2::inline Engine {
namespace {

// The pointer stays valid only until the entry is erased or the map is replaced.
const PreferenceValues::mapped_type* Lookup(const PreferenceValues& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

// _values is declared before _stored, so it is already loaded when copied here.
Preferences::Preferences(PreferenceStorage& storage) : _storage(storage), _values(storage.Load()), _stored(_values) {}

template <class Value>
const Value* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // get_if gives null when the entry holds the other type, so the getters return their fallback.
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
    Current().Touch(key);
    // Assigning replaces a string held under the same key, so a key can change its type.
    Current()._values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Current().Touch(key);
    Current()._values[std::string(key)] = std::string(value);
}

void Preferences::DeleteKey(std::string_view key) {
    Current().Touch(key);
    Current()._values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    // Stays set until a save succeeds or finds no difference; meanwhile single keys need no
    // record.
    Current()._allTouched = true;
    Current()._values.clear();
}

void Preferences::Touch(std::string_view key) {
    if (!_allTouched && std::find(_touched.begin(), _touched.end(), key) == _touched.end()) _touched.emplace_back(key);
}

void Preferences::Save(std::string_view reporter) {
    Preferences& self = Current();
    // After a late failure _stored already contains values that never arrived, so the comparison
    // cannot be relied on and the write is made anyway.
    if (self._storeFailed || self.DiffersFromStored()) {
        try {
            self._storage.Store(self._values);
            // Kept inside, so that the host's virtual call does not end the try: WebKit's wasm interpreter lets an
            // exception from an indirect call that ends a try pass by its handler.
            self._lastReporter = reporter;
        } catch (const StorageError& error) {
            Log::Warning("[{}] Save failed: {}", reporter, error.what());
            // Leaves the touched keys and _storeFailed as they are, so the next save still sees
            // the difference.
            return;
        }
        self._storeFailed = false;
        self.CopyTouchedToStored();
    }
    // Reached without a write too: the touched keys then equal their stored values, as when 3 is
    // set to 5 and back to 3.
    self._touched.clear();
    self._allTouched = false;
}

std::string Preferences::KeepAside(std::string_view key, std::string_view text) {
    return Current()._storage.KeepAside(key, text);
}

bool Preferences::DiffersFromStored() const {
    if (_allTouched) return _values != _stored;
    return std::any_of(_touched.begin(), _touched.end(), [&](const std::string& key) {
        const auto *value = Lookup(_values, key), *stored = Lookup(_stored, key);
        // With one pointer null, the key was added or deleted and the pointers differ. With both
        // null, it was added and deleted again, which is no difference.
        return value && stored ? *value != *stored : value != stored;
    });
}

void Preferences::CopyTouchedToStored() {
    if (_allTouched) {
        _stored = _values;
        return;
    }
    for (const std::string& key : _touched) {
        if (const auto* value = Lookup(_values, key)) {
            _stored.insert_or_assign(key, *value);
        } else {
            // A touched key without a current value was deleted, so its stored copy goes too.
            _stored.erase(key);
        }
    }
}

void Preferences::CheckStorage() {
    // A failure found here belongs to the last store handed over, hence _lastReporter. Nothing is
    // retried now; the flag leaves that to the next Save.
    if (const std::optional<std::string> reason = _storage.TakeFailure()) {
        Log::Warning("[{}] Save failed: {}", _lastReporter, *reason);
        _storeFailed = true;
    }
}

}  // namespace Zarnel2::inline Engine
