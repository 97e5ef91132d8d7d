/*
 * Applies the saved record to the order flow when play begins, and copies level, hearts and combo
 * back as play goes on. Level completions and heart changes trigger a save, and so do losing
 * focus, pausing, quitting and being disabled. One flag, raised on entering play and lowered on
 * the return to the menu, decides whether such a save goes through. The record is applied at once
 * and again a frame later, for listeners that start with the game screen.
 */
#include "Runtime/Shell/GameSaveBridge.h"

#include "Engine/Core/Waits.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Analytics/ZarnGameAnalytics.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Save/GameSaveService.h"
#include "Runtime/Shell/EraseProgressHelper.h"
#include "Runtime/Tutorial/TutorialController.h"

namespace Zarnel2::Runtime {

void GameSaveBridge::OnEnable() {
    if (!flow) return;
    WhileEnabled(flow->OnLevelCompleted, [this](int) { ReadFromFlowAndSave(); });
    WhileEnabled(flow->Hearts().OnHeartsChanged, [this](int, int) { ReadFromFlowAndSave(); });
}

void GameSaveBridge::OnApplicationFocus(bool focused) {
    if (focused) {
        EnsureGameplayTimeScaleAfterResume();
    } else {
        // A mobile system may end an app in the background without a quit event, so this can be
        // the last chance to save.
        ReadFromFlowAndSave();
    }
}

void GameSaveBridge::EnsureGameplayTimeScaleAfterResume() {
    if (Time::Scale() > 0) return;
    const Ref<PauseState> pause = Scene::Find<PauseState>();
    // A time scale of 0 is left alone while a pause screen claims it. With no pause state in the
    // scene, time runs again.
    if (!pause || !pause->IsPaused()) Time::SetScale(1);
}

bool GameSaveBridge::FindSaveService() {
    if (!saveService) saveService = GameSaveService::Instance();
    return static_cast<bool>(saveService);
}

void GameSaveBridge::NotifyGameplayEnteredFromMenu() {
    // Without a flow or a service the flag stays down, so a later call can still apply the record.
    if (_gameplaySaveLoadApplied || !flow || !FindSaveService()) return;
    // Raised before the record is applied, because the saves that the flow's events trigger on the
    // way are dropped while it is down.
    _gameplaySaveLoadApplied = true;
    saveService->Load();
    // Comes before the apply, so that the flow is not started on a level beyond the last one
    // configured.
    GameSaveService::ClampDataCurrentLevelToMaxLevel(flow->Config());
    ApplyRecord();
    // This may complete a level that was saved during its walk-off. The record is then written again, with the next
    // level, so the second apply cannot complete it twice.
    flow->EnterPlay();
    RaiseShopDisplayChanged();
    RestartRoutine(_delayedApplyCo, CoDelayedApply());
}

void GameSaveBridge::ResetGameplaySaveLoadState() {
    _gameplaySaveLoadApplied = false;
    // An apply still waiting for its frame would otherwise start a level after the return to the
    // menu.
    _delayedApplyCo.Stop();
}

bool GameSaveBridge::ApplyRecord() {
    if (!flow || !saveService) return false;
    // A copy, because events raised during the apply can write the flow's half-restored state into
    // the live record.
    const Domain::GameSaveData record = saveService->Data();
    flow->StartLevel(record.currentLevel);
    // The streak goes first, because a change of hearts writes the record back.
    flow->SetComboStreakFromSave(record.comboStreak);
    flow->Hearts().ApplyLoadedHearts(record.heartsInCurrentLevel);
    return true;
}

Routine GameSaveBridge::CoDelayedApply() {
    co_await NextFrame();  // by then everything on the game screen has started, and is listening
    // Only this second apply reports, so one start from the menu is logged as one resume.
    if (ApplyRecord()) ReportResume();
    TryShowEndgameFinishedPopupIfApplicable();
}

void GameSaveBridge::ReportResume() const {
    const int level = flow->CurrentLevel();
    ZarnGameAnalytics::LogGameResume(level);
    ZarnGameAnalytics::LogLevelStart(level, flow->Hearts().Target(), flow->EffectiveMaxLevel());
    if (flow->Config()) ZarnGameAnalytics::RefreshUserProgressProperties(level, flow->Config());
}

void GameSaveBridge::TryShowEndgameFinishedPopupIfApplicable() const {
    if (!flow || !GameSaveService::ShouldShowEndgameFinishedPopupForSave(flow->Config())) return;
    if (const auto popup = Scene::Find<GameFinishedNotice>(Search::IncludeInactive)) popup->Show(true);
}

void GameSaveBridge::ReadFromFlowAndSave() {
    if (!_gameplaySaveLoadApplied) return;
    if (!flow) {
        // With no flow there is nothing to copy, and the record is saved as it stands.
        if (FindSaveService()) saveService->Save();
        return;
    }
    // The flush takes only level and hearts but stores the whole live record, so the combo has to
    // be in it first.
    if (FindSaveService()) saveService->Data().comboStreak = flow->ComboStreak();
    GameSaveService::FlushProgressToPreferences(flow->CurrentLevel(), flow->Hearts().Hearts());
}

void GameSaveBridge::NotifyShopCosmeticChanged(std::string_view shopName, int signStyleIndex, int floorTileIndex) {
    if (!FindSaveService()) return;
    Domain::GameSaveData& record = saveService->Data();
    record.shopName = shopName;
    record.signStyleIndex = signStyleIndex;
    record.floorTileIndex = floorTileIndex;
    ZarnGameAnalytics::LogShopCustomize();
    // From the menu the flow's progress must not be written, and ReadFromFlowAndSave would return
    // without saving the new look, so the record is saved directly.
    if (_gameplaySaveLoadApplied) {
        ReadFromFlowAndSave();
    } else {
        saveService->Save();
    }
    RaiseShopDisplayChanged();
}

void GameSaveBridge::RestartToLastMilestone() {
    if (!flow || !FindSaveService()) return;
    // From level 45 play goes back to 40. On a milestone it restarts that same level.
    flow->RestartToLevel(GameSaveService::GetLastUnlockedMilestone(flow->CurrentLevel()), "milestone_menu");
    ReadFromFlowAndSave();
}

void GameSaveBridge::EraseProgressAndRestart(Ref<ErasableMemoryWall> memoryWall) {
    if (!flow || !FindSaveService()) return;
    EraseProgressHelper::ClearAuxiliaryPreferences();
    // The blank record is stored before the flow restarts, so whatever the restart saves goes into
    // it and not into the old progress.
    saveService->ResetProgress();
    ZarnGameAnalytics::LogProgressErase();
    flow->RestartToLevel(1, "progress_erase");
    ReadFromFlowAndSave();
    if (memoryWall) memoryWall->ReloadAfterEraseProgress();
    RaiseShopDisplayChanged();
    // Left until last, when the marks are gone and the flow is back on level 1.
    if (const auto tutorial = Scene::Find<TutorialController>()) tutorial->ScheduleTutorialRefreshAfterErase();
}

}  // namespace Zarnel2::Runtime
