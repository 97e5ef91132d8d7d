// Decides when each tutorial popup is shown and when it is done, from the level and the order flow's events.
#pragma once

#include "Runtime/Tutorial/FirstLevelTutorial.h"

namespace Zarnel2::Runtime {

class VendingCustomersController;

class TutorialController : public Component, public TutorialPopups {
public:
    /// Of the first active controller, if there is one.
    static void ClosePopupIfOpen();

    /// For when the stored tutorial has just been wiped. The popup on screen goes without storing its step again.
    void ResetRuntimeStateAfterErase();
    /// For when play has then restarted: the first popup comes as soon as the game runs.
    void ScheduleTutorialRefreshAfterErase();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool IsOnFirstLevel() const { return flow && flow->CurrentLevel() == 1; }
    /// Takes the popup away unstored, and lets this visit offer it, and the rest of its level's, again.
    void DiscardToOfferAgain(bool instant);
    bool IsShowingRow(std::initializer_list<int> rows) const;
    void OfferLessonOf(int level);
    void TryShowCandyTutorial();
    void TryShowFlavorTutorial();
    void TryShowMixTutorial();
    bool IsSomeoneOnTheBench();
    void TryShowL7VendingPatienceTutorial();
    void TryShowToppingTutorial();

    void OnNewOrderStarted(const Domain::OrderBubbleData& bubble);
    void OnOrderStartedFromVending();
    void PutAwayLessonOfTheOrder();
    void OnFlowChangedCloseWrapperOrToppingTutorial() const;
    void OnLevelCompletedClosePopup(int completedLevel);
    void OnDebugLevelChangedClosePopup();
    Routine CoTutorialRefreshAfterErase();

    FirstLevelTutorial _firstLevel{*this};
    int _lastSeenLevel = -1;
    /// The current level's one popup has been offered in this visit of the level.
    bool _offeredInThisVisit = false;
    /// The controller was disabled, by a trip to the menu, since it last ran.
    bool _backFromTrip = false;
    // These two are offered once in the controller's life.
    bool _step2CheckDone = false;
    bool _step5MixCheckDone = false;
    RoutineHandle _afterEraseTutorialKickCo;
    Ref<VendingCustomersController> _vending;
};

}  // namespace Zarnel2::Runtime
