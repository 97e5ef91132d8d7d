/*
 * Holds one live progress record and moves it between memory and a single text in the preferences.
 * A load takes what it can from the text, uses defaults for the rest, and migrates and rewrites a
 * record of another version. Writes go through Store, which first copies aside a stored text that
 * does not read in full, and gives up if no copy can be kept. The static helpers reach the live
 * record through a shared instance slot, which may be empty.
 */
#include "Runtime/Save/GameSaveService.h"

#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Save/SaveJson.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::GameSaveData;

Ref<GameSaveService>& InstanceSlot() {
    return Globals::Get<Ref<GameSaveService>>();
}

/// A stored text that cannot be read, and where a copy of it was kept in this run.
struct DamagedRecord {
    std::string text;
    std::string keptAs;
};

/// Copies a text that cannot be read out of the game's way before anything is saved over it, once a run. Says where.
/// Throws a StorageError.
const std::string& KeepAside(const std::string& text) {
    // Shared for the whole run. The same bad text is copied once, while a different one is copied
    // again. If the copy throws, nothing is remembered here, so the next save tries again.
    DamagedRecord& damaged = Globals::Get<DamagedRecord>();
    if (damaged.keptAs.empty() || damaged.text != text) {
        damaged = {text, Preferences::KeepAside(GameSaveService::PrefKey, text)};
    }
    return damaged.keptAs;
}

// Turns a failed copy into words for the log, so that a load can still finish. The save that
// follows meets the same failure for itself and stops there.
std::string KeptAsideOrWhyNot(const std::string& text) try {
    return "the damaged record is kept as " + KeepAside(text);
} catch (const StorageError& error) {
    return fmt::format("the damaged record could not be kept aside ({}), so nothing is saved over it", error.what());
}

// No value means that nothing was ever stored, which is a plain new game. A text that is present
// but empty goes to the parser and counts as damaged.
std::optional<std::string> StoredText() {
    if (!Preferences::HasKey(GameSaveService::PrefKey)) return std::nullopt;
    return Preferences::GetString(GameSaveService::PrefKey);
}

GameSaveData ReadStored() {
    const std::optional<std::string> text = StoredText();
    if (!text) return {};
    try {
        SaveJson::Reading reading = SaveJson::ReadFields(*text);
        // The defaults that they take would be saved over what the player had.
        if (!reading.unreadFields.empty()) {
            Log::Warning("[GameSave] Fields that cannot be read take their defaults ({}); {}",
                         fmt::join(reading.unreadFields, ", "), KeptAsideOrWhyNot(*text));
        }
        return reading.data;
    } catch (const std::exception& error) {
        Log::Warning("[GameSave] Load failed: {}; {}", error.what(), KeptAsideOrWhyNot(*text));
        return {};
    }
}

// Stricter than a load: one bad field is enough to fail, because the next save would replace that
// field with its default.
bool IsReadable(const std::string& text) try {
    return SaveJson::ReadFields(text).unreadFields.empty();
} catch (const std::exception&) {
    return false;
}

/// Before the stored record is replaced. Throws a StorageError while it cannot be read and no copy of it could be kept.
void KeepAsideWhatCannotBeRead() {
    if (const std::optional<std::string> text = StoredText(); text && !IsReadable(*text)) KeepAside(*text);
}

// The copy has to come before SetString, which replaces the only other trace of the old text. An
// exception from any step ends as a warning, so callers are not told that the save failed.
void Store(GameSaveData& data) try {
    KeepAsideWhatCannotBeRead();
    data.version = GameSaveData::CurrentVersion;
    Preferences::SetString(GameSaveService::PrefKey, SaveJson::Write(data));
    Preferences::Save("GameSave");
} catch (const std::exception& error) {
    Log::Warning("[GameSave] Save failed: {}", error.what());
}

}  // namespace

Ref<GameSaveService> GameSaveService::Instance() {
    return InstanceSlot();
}

void GameSaveService::OnCreate() {
    // A second service leaves before it touches the slot or loads, so it cannot replace the live
    // record.
    if (Instance()) return GetNode().Destroy();
    InstanceSlot() = this;
    Load();
}

void GameSaveService::OnDestroy() {
    // The rejected second service is destroyed as well, and must not clear the slot of the first.
    if (Instance().Get() == this) InstanceSlot() = nullptr;
}

void GameSaveService::Load() {
    _data = ReadStored();
    if (_data.version == GameSaveData::CurrentVersion) return;
    // Migration has to see the old version number, and Store overwrites that number, so this comes
    // before the save.
    Migrate(_data);
    Save();
}

void GameSaveService::Save() {
    Store(_data);
}

void GameSaveService::ResetProgress() {
    _data = {};
    Save();
}

void GameSaveService::Migrate(GameSaveData& data) {
    // Up to version 2 a negative streak is raised to zero: -3 becomes 0, and 4 stays 4.
    if (data.version <= 2) data.comboStreak = std::max(0, data.comboStreak);
    data.version = GameSaveData::CurrentVersion;
}

int GameSaveService::GetLastUnlockedMilestone(int level) {
    // Finds the first milestone above the level and steps back one: for 25 that is 27, then 24.
    // The search begins at the second entry, so there is always one to step back to, and a level
    // of 0 gives 1. Past the last milestone the result is 100.
    return *std::prev(std::upper_bound(MilestoneLevels.begin() + 1, MilestoneLevels.end(), level));
}

void GameSaveService::ClampDataCurrentLevelToMaxLevel(const ZarnConfigSO* config) {
    const Ref<GameSaveService> service = Instance();
    // Saves only when the level really was too high, so an ordinary start costs no write.
    if (!service || !config || service->_data.currentLevel <= config->LastLevel()) return;
    service->_data.currentLevel = config->LastLevel();
    service->Save();
}

bool GameSaveService::ShouldShowEndgameFinishedPopupForSave(const ZarnConfigSO* config) {
    if (!Instance() || !config) return false;
    const GameSaveData& data = Instance()->_data;
    return IsEndOfGameCustomerStop(config, data.currentLevel, data.heartsInCurrentLevel,
                                   config->GetHeartsRequired(config->LastLevel()));
}

bool GameSaveService::IsEndOfGameCustomerStop(const ZarnConfigSO* config, int currentLevel, int hearts,
                                              int heartTarget) {
    // A target of 0 is treated as 1, or a last level without any hearts would already count as
    // won.
    return config && hearts >= std::max(1, heartTarget) && currentLevel >= config->LastLevel();
}

void GameSaveService::FlushProgressToPreferences(int currentLevel, int heartsInCurrentLevel) {
    GameSaveData stored;
    // With a service the live record is changed, so memory and storage stay in step. Without one
    // the stored record is read first, so that the shop and the other fields are written back
    // rather than lost.
    GameSaveData& data = Instance() ? Instance()->_data : (stored = ReadStored());
    data.currentLevel = currentLevel;
    data.heartsInCurrentLevel = heartsInCurrentLevel;
    Store(data);
}

}  // namespace Zarnel2::Runtime
