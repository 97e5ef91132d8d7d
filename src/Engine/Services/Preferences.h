// The player's stored integers and strings. Changes live in memory until `Save`.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

using PreferenceValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

class StorageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Implemented by the host.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    /// Gives what can be read, and warns about the rest.
    virtual PreferenceValues Load() = 0;
    /// Replaces everything that is stored, at once or later. A failure leaves what was stored as it was: known at once,
    /// it is thrown as a StorageError; known later, it is given once by `TakeFailure`.
    virtual void Store(const PreferenceValues& values) = 0;
    /// The reason that a `Store` made earlier has failed, if that has come to light since the last call.
    virtual std::optional<std::string> TakeFailure() { return std::nullopt; }
};

class Preferences : public Ambient<Preferences> {
public:
    explicit Preferences(PreferenceStorage& storage);

    /// Warns of a write that failed later. Once a frame.
    void CheckStorage();

    static bool HasKey(std::string_view key);
    /// A value of the other type reads as absent.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Does nothing when nothing has changed. A failure is a warning, "[`reporter`] Save failed: " and the reason, and
    /// the next save tries again. A write that fails later is warned of in the first frame after, under the reporter of
    /// the last save, whose values it held.
    static void Save(std::string_view reporter = "Preferences");

private:
    template <class Value>
    const Value* Find(std::string_view key) const;
    void Touch(std::string_view key);
    bool DiffersFromStored() const;
    void CopyTouchedToStored();

    PreferenceStorage& _storage;
    PreferenceValues _values;
    PreferenceValues _stored;
    /// What has been set or deleted since the values were last found to be stored, which is all that can differ from
    /// the stored values; a save compares and copies only these. All of them, after `DeleteAll`.
    std::vector<std::string> _touched;
    bool _allTouched = false;
    bool _storeFailed = false;  // so what is stored is not known
    std::string _lastReporter;  // of the last save that was handed to the storage
};

}  // namespace Zarnel2::inline Engine
