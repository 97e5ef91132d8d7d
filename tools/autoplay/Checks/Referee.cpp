/*
 * Runs after every frame of the host and compares the game, the ledger and the stored record with
 * one another. The ledger closes its frame first, because the record is then checked against its
 * balance. Checks of the record are skipped while storage is behind; those of the screens are not.
 * The remembered _inPlay reveals the frame in which play is left, when the combo must have been
 * stored.
 */
#include "Checks/Referee.h"

#include "Checks/Fault.h"
#include "Runtime/Save/SaveJson.h"
#include "Support/Shop.h"

namespace Zarnel2::Autoplay {

using Testing::Shop;

// The frame subscription is the last member, so it is made after all that EndFrame uses and is
// dropped before any of it is destroyed.
Referee::Referee(Testing::HeadlessHost& host, const WatchedStorage& storage, Figures& figures)
    : _storage(storage),
      _flow(Shop::Flow()),
      _saves(Shop::The<Runtime::GameSaveService>()),
      _gameScreen(Shop::FindAny("GameScreen")),
      _pauseScreen(Shop::FindAny("PauseScreen")),
      _finishedPopup(Shop::FindAny("FinishedPopup")),
      _ledger(storage.Record(), figures),
      _frames(host.AfterFrame.Subscribe([this] { EndFrame(); })) {
    // Settles whether the saved level already has all its hearts before the first frame is played.
    _ledger.EndFrame(false);
}

void Referee::CheckComboIsStored() const {
    const int stored = _storage.Record().comboStreak;
    if (!_inPlay || _storage.IsBehind() || stored == _flow.ComboStreak()) return;
    throw Fault("a combo of {} is stored as {}", _flow.ComboStreak(), stored);
}

void Referee::EndFrame() {
    // Here _inPlay still tells of the frame before, and CheckComboIsStored relies on that;
    // updating it first would skip the check on leaving.
    if (_inPlay && !_gameScreen.IsActiveInHierarchy()) CheckComboIsStored();
    _inPlay = _gameScreen.IsActiveInHierarchy();
    _ledger.EndFrame(_inPlay);
    if (!_storage.IsBehind()) CheckRecord();
    CheckScreens();
}

void Referee::CheckRecord() const {
    Domain::GameSaveData played = _saves.Data();
    // Level and hearts come from the ledger and the rest from the game's own data, so one
    // comparison tests both what was stored and how it was earned.
    played.currentLevel = _ledger.Balance().level;
    played.heartsInCurrentLevel = _ledger.Balance().hearts;
    if (played != _storage.Record()) {
        using Runtime::SaveJson::Write;
        throw Fault("play stands at {}, but {} is stored", Write(played), Write(_storage.Record()));
    }
    // The wall may remember more than the ledger, which starts from 0 at each launch: 7 stored
    // against 3 completed now is right, 2 is not.
    if (_storage.HighestLevelRemembered() < _ledger.HighestLevelCompleted()) {
        throw Fault("the memory wall has not stored level {}", _ledger.HighestLevelCompleted());
    }
}

void Referee::CheckScreens() const {
    if (_inPlay && _finishedPopup.alpha > 0 && !_flow.IsEndOfGameCustomerStop()) {
        throw Fault("the popup at the end of the game is open on a game that is not finished");
    }
    const bool paused = _pauseScreen.IsActiveInHierarchy();
    if (Time::Scale() == (paused ? 0 : 1)) return;
    throw Fault("the time scale is {} with the pause screen {}", Time::Scale(), paused ? "open" : "closed");
}

}  // namespace Zarnel2::Autoplay
