#include "Runtime/Save/GameSaveService.h"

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

GameSaveData ReadStored() try {
    if (!Preferences::HasKey(GameSaveService::PrefKey)) return {};
    return SaveJson::Read(Preferences::GetString(GameSaveService::PrefKey));
} catch (const std::exception& error) {
    Log::Warning("[GameSave] Load failed: {}", error.what());
    return {};
}

void Store(GameSaveData& data) try {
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
    if (Instance()) return GetNode().Destroy();
    InstanceSlot() = this;
    Load();
}

void GameSaveService::OnDestroy() {
    if (Instance().Get() == this) InstanceSlot() = nullptr;
}

void GameSaveService::Load() {
    _data = ReadStored();
    if (_data.version == GameSaveData::CurrentVersion) return;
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
    if (data.version <= 2) data.comboStreak = std::max(0, data.comboStreak);
    data.version = GameSaveData::CurrentVersion;
}

int GameSaveService::GetLastUnlockedMilestone(int level) {
    return *std::prev(std::upper_bound(MilestoneLevels.begin() + 1, MilestoneLevels.end(), level));
}

void GameSaveService::ClampDataCurrentLevelToMaxLevel(const ZarnConfigSO* config) {
    const Ref<GameSaveService> service = Instance();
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
    return config && hearts >= std::max(1, heartTarget) && currentLevel >= config->LastLevel();
}

void GameSaveService::FlushProgressToPreferences(int currentLevel, int heartsInCurrentLevel) {
    GameSaveData stored;
    GameSaveData& data = Instance() ? Instance()->_data : (stored = ReadStored());
    data.currentLevel = currentLevel;
    data.heartsInCurrentLevel = heartsInCurrentLevel;
    Store(data);
}

}  // namespace Zarnel2::Runtime
