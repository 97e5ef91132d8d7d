/*
 * Keeps a second account of level and hearts, fed by the game's events and button clicks, and
 * compares it with the game at the end of each frame. Heart changes are gathered during the frame
 * and settled against what HeartCauses allows; completed levels must have been won first. Replay,
 * restart and erase move the balance directly, so the hearts they clear are not booked as losses.
 * Faults are held back until EndFrame, which must run after the game's events of that frame.
 */
#include "Checks/Ledger.h"

#include "Checks/Fault.h"
#include "Runtime/Save/GameSaveService.h"
#include "Support/Shop.h"

namespace Zarnel2::Autoplay {

Ledger::Ledger(const Domain::GameSaveData& record, Figures& figures)
    : _flow(Testing::Shop::Flow()), _figures(figures), _balance{record.currentLevel, record.heartsInCurrentLevel} {
    _subscriptions.push_back(
        _flow.Hearts().OnHeartsChanged.Subscribe([this](int hearts, int) { EnterHearts(hearts); }));
    _subscriptions.push_back(_flow.OnLevelCompleted.Subscribe([this](int level) { EnterCompletion(level); }));
    OnClickOf("ReplayButton", [this] { Begin(_flow.EffectiveMaxLevel()); });
    OnClickOf("RestartButton", [this] {
        // The milestone is sought from the level being left, which Begin then overwrites.
        Begin(Runtime::GameSaveService::GetLastUnlockedMilestone(_balance.level));
        ++_figures.restarts;
    });
    OnClickOf("EraseConfirmButton", [this] {
        Begin(1);
        _highestLevelCompleted = 0;
        ++_figures.erases;
    });
}

void Ledger::EndFrame(bool inPlay) {
    // The names are bound by position and must follow the order of the members of Allowance.
    const auto [due, possible, losses, endedWithoutCause] = _causes.EndFrame();
    if (endedWithoutCause) throw Fault("an order has ended with neither a cup nor a time-out");
    // With one heart due and one possible, a gain of one or two passes and three is a Fault. None
    // at all is a Fault too, but only above the tutorial levels.
    if (_gained > due + possible) throw Fault("{} heart(s) earned for {} cause(s)", _gained, due + possible);
    if (_gained < due && _balance.level > LastTutorialLevel) throw Fault("a heart that was due has not come");
    if (_lost > losses) throw Fault("{} heart(s) lost for {} cause(s)", _lost, losses);
    if (_completedUnearned) throw Fault("level {} was completed without having been won", *_completedUnearned);
    _figures.heartsEarned += std::exchange(_gained, 0);
    _figures.heartsLost += std::exchange(_lost, 0);

    if (!inPlay) {
        // Out of play the win is judged afresh from the hearts, so one that was kept despite a
        // lost heart lapses here.
        _levelWon = HasAllHearts();
    } else if (const Progress played{_flow.CurrentLevel(), _flow.Hearts().Hearts()}; played != _balance) {
        throw Fault("level {} with {} hearts has become level {} with {} for no cause", _balance.level, _balance.hearts,
                    played.level, played.hearts);
    }
}

void Ledger::OnClickOf(std::string_view buttonName, std::function<void()> enter) {
    const Ref<Button> button = Testing::Shop::FindAny(buttonName).Get<Button>();
    _subscriptions.push_back(button->OnClick.Subscribe(std::move(enter)));
}

// Entering play announces the hearts that were saved, which is no change.
void Ledger::EnterHearts(int hearts) {
    // Going from 3 to 5 adds 2 to the gains, and from 5 to 4 adds 1 to the losses. Gains and
    // losses are kept apart, so that a heart won and a heart lost in one frame do not cancel out.
    const int change = hearts - std::exchange(_balance.hearts, hearts);
    (change > 0 ? _gained : _lost) += std::abs(change);
    _levelWon |= HasAllHearts();
}

void Ledger::EnterCompletion(int level) {
    // Must be asked before Begin, which clears the win and moves the balance on.
    if (!_levelWon || level != _balance.level) _completedUnearned = level;
    _highestLevelCompleted = std::max(_highestLevelCompleted, level);
    ++_figures.levelsCompleted;
    if (level < _flow.EffectiveMaxLevel()) return Begin(level + 1);
    // There is no level to go on to, so the balance stays and only the win is used up.
    _levelWon = false;
    ++_figures.gamesFinished;
}

void Ledger::Begin(int level) {
    _balance = {level, 0};
    _levelWon = false;
}

bool Ledger::HasAllHearts() const {
    return _balance.hearts >= _flow.config->GetHeartsRequired(_balance.level);
}

}  // namespace Zarnel2::Autoplay
