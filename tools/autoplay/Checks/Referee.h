// What must hold after every frame of one App's life. It throws a Fault when something does not.
#pragma once

#include "Checks/Ledger.h"
#include "Checks/WatchedStorage.h"
#include "Runtime/Save/GameSaveService.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Autoplay {

class Referee {
public:
    /// On the title screen.
    Referee(Testing::HeadlessHost& host, const WatchedStorage& storage, Figures& figures);

    /// The combo is not stored with every change, but it must be once the player has turned away.
    void CheckComboIsStored() const;

private:
    void EndFrame();
    void CheckRecord() const;
    void CheckScreens() const;

    const WatchedStorage& _storage;
    const Runtime::OrderFlowController& _flow;
    const Runtime::GameSaveService& _saves;
    const Node& _gameScreen;
    const Node& _pauseScreen;
    const Node& _finishedPopup;
    Ledger _ledger;
    bool _inPlay = false;
    Subscription _frames;
};

}  // namespace Zarnel2::Autoplay
