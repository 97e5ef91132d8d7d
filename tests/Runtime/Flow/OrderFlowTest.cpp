#include <climits>

#include "Runtime/Flow/FlowRig.h"

namespace Zarnel2::Testing {
namespace {

using namespace Domain;
using testing::HasSubstr;
using OrderFlow = FlowRig;

TEST_F(OrderFlow, AnOrderGoesOnWithItsCustomersPatienceUnderTheLevelsMaximum) {
    BeginAt(31);
    const auto patience = [&] { return std::pair(flow->Patience().PP(), flow->Patience().MaxPP()); };
    TakeOrder();
    // The -1 that TakeOrder passes stands for full patience, which at this level is 95.
    EXPECT_EQ(patience(), std::pair(95, 95));
    flow->StartOrderFromQueue(PlainOrder(), {}, false, 40, 0);
    Wait(9s);
    EXPECT_EQ(patience(), std::pair(40, 95)) << "without a receipt, time costs nothing";
    flow->StartOrderFromVending(PlainOrder(), {}, 40, 60);
    Wait(9s);
    // The bench's maximum shrinks in the same proportion as the queue's: 60 becomes 57, as 100
    // becomes 95. The 40 points are taken over as they are and then lose 13 to time.
    EXPECT_EQ(patience(), std::pair(27, 57));
    EXPECT_EQ(Heard(), "Started Started FromVending Started");
}

TEST_F(OrderFlow, PatienceThatRunsOutFailsTheOrderOnce) {
    BeginAt(12, 3);
    flow->StartOrderFromVending(PlainOrder(), {}, 3, 60);
    // While customers are walking off at a level's end, even 3 points must not run out.
    flow->SetLevelTransitionExitInProgress(true);
    Wait(7s);
    EXPECT_EQ(Hearts(), 3);
    flow->SetLevelTransitionExitInProgress(false);
    // Twice the earlier wait, yet just one heart is lost: the failed order does not fail again.
    Wait(14s);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_TRUE(flow->IsBusy());
    EXPECT_THAT(analytics.lines.back(), testing::AllOf(HasSubstr("patience_timeout"), HasSubstr("vending")));

    config->usePatience = false;
    flow->StartOrderFromVending(PlainOrder(), {}, 3, 60);
    // The same 3 points as before, but with patience switched off nothing is lost and the order
    // stays open.
    Wait(7s);
    EXPECT_FALSE(flow->IsBusy());
}

TEST_F(OrderFlow, APerfectServeEarnsItsHeartWhenTheCustomersHeartLands) {
    AddCustomers();
    BeginAt(12, 3, 4);
    TakeOrder();
    Serve();
    // The combo rises with the commit, from 4 to the milestone of 5, while the heart and the
    // perfect serve wait for the landing.
    EXPECT_EQ(Heard(), "Started Committed Combo(5) Milestone(5) combo_milestone");
    EXPECT_EQ(flow->Cup(), CupAssemblyState{});
    customers->landHeart();
    EXPECT_EQ(Heard(), "Hearts(4) perfect_serve Served Ended");
    EXPECT_TRUE(flow->IsBusy()) << "until the customer clears the order";

    flow->StartOrderFromVending(PlainOrder(ServiceType::SealGo), {}, 60, 60);
    Serve();
    EXPECT_EQ(Hearts(), 5) << "the bench declined its sequence, so the reward came at once";
}

TEST_F(OrderFlow, AWrongCupDrainsThePatienceAndFailsAfterADelayOnGameTime) {
    BeginAt(12, 3, 7);
    TakeOrder();
    ServeWrongCup();
    EXPECT_EQ(flow->Patience().PP(), 0);
    // The failure is due between 1.4 and 1.6 seconds of game time. The two seconds at scale 0 do
    // not count towards it.
    Wait(1.4s);
    Time::SetScale(0);
    Wait(2s);
    EXPECT_EQ(Heard(), "Started Wrong");

    Time::SetScale(1);
    Wait(0.2s);
    EXPECT_EQ(Heard(), "Combo(0) Hearts(2) heart_lost level_end level_fail Ended");
    // The combo before the failure is reported as 7 although Combo(0) was raised earlier, so it
    // has to be remembered before the reset.
    EXPECT_THAT(analytics.lines.back(),
                HasSubstr(R"("fail_reason":"wrong_noodle","heart_loss_deferred":0,"hearts_remaining":2,)"
                          R"("hearts_target":7,"combo_before_fail":7,"customer_source":"queue")"));
    EXPECT_TRUE(flow->IsBusy());
}

TEST_F(OrderFlow, OnlyTheBenchsTimeOutKeepsTheComboAndATutorialCustomerCostsNoHeart) {
    BeginAt(12, 3, 7);
    flow->ApplyVendingSeatTimeoutHeartLoss();
    // There is no Combo(0) here, unlike for the queue's customer below.
    EXPECT_EQ(Heard(), "Hearts(2) heart_lost level_fail");
    flow->NotifyWaitingQueueCustomerTimedOut(0);
    EXPECT_EQ(Heard(), "Combo(0) Hearts(1) heart_lost level_fail");
    // A step other than 0 marks a tutorial customer, whose leaving is announced but costs neither
    // heart nor combo.
    flow->NotifyWaitingQueueCustomerTimedOut(8);
    TakeOrder(4);
    ServeWrongCup();
    Wait(2s);
    EXPECT_EQ(Heard(), "TutorialLeft(8) Started Wrong TutorialLeft(4) Ended");
}

TEST_F(OrderFlow, ATutorialLevelWithholdsItsFirstRewardButTheCandyLessonPays) {
    // At levels 3 and 8 the candy is the first reward and earns nothing, and the serve after it
    // pays. At 2 and 6 the candy pays as well, so the count goes from 1 to 2.
    for (const auto& [level, heartsFromCandy] : {std::pair{2, 1}, {3, 0}, {6, 1}, {8, 0}}) {
        BeginAt(level);
        flow->GiveCandy(1);
        EXPECT_EQ(Hearts(), heartsFromCandy) << level;
        TakeOrder();
        Serve();
        EXPECT_EQ(Hearts(), heartsFromCandy + 1) << level;
    }
    BeginAt(10);
    TakeOrder();
    Serve();
    // Here the serve itself is the first reward: the combo counts, but no heart and no perfect
    // serve are reported.
    EXPECT_EQ(Heard(), "Started Committed Combo(1) Served Ended");
}

TEST_F(OrderFlow, TheNextLevelBeginsAfterTheWalkOffThatClearedTheWinningOrder) {
    AddCustomers();
    BeginAt(9, 5);
    TakeOrder();
    Serve();
    Heard();
    customers->landHeart();
    EXPECT_EQ(Heard(), "Hearts(6) perfect_serve Served Ended");
    EXPECT_EQ(flow->CurrentLevel(), 9);
    customers->finishWalkOff();
    EXPECT_EQ(Heard(), "level_end level_complete level_start level_enter Completed(9) LevelChanged");
    EXPECT_EQ(std::tuple(flow->CurrentLevel(), Hearts(), flow->Hearts().Target()), std::tuple(10, 0, 7));
}

TEST_F(OrderFlow, WithoutCustomersItPlaysFromTheFirstLevelToTheEnd) {
    flow->completionAnim = nullptr;
    flow->StartLevel(1);
    int serves = 0;
    // A serve earns at most one heart. The limit of 2000 ends the loop if the game never does.
    for (; !flow->IsEndOfGameCustomerStop() && serves < 2000; ++serves) {
        // Emptied before each serve, so that only the last one's events are left for the check
        // after the loop.
        Heard();
        flow->StartNewOrder();
        Serve();
    }
    constexpr int HeartsOfAllLevels = 1076, WithheldByTutorials = 8;
    EXPECT_EQ(serves, HeartsOfAllLevels + WithheldByTutorials);
    EXPECT_THAT(Heard(),
                testing::EndsWith(
                    "Hearts(15) level_end level_complete Completed(110) LevelChanged perfect_serve Served Ended"));
}

TEST_F(OrderFlow, AnOutcomeDiesWithItsOrder) {
    AddCustomers();
    // The three outcomes still to come are a failure in its delay, a heart that has not landed,
    // and an animation stopped just after its reveal.
    const std::function<void()> pendingOutcomes[] = {[&] { ServeWrongCup(); }, [&] { Serve(); },
                                                     [&] {
                                                         FillCup();
                                                         flow->CommitEatIn();
                                                         WaitUntil([&] { return flow->BrothRevealed(); });
                                                     }};
    const std::function<void()> waysToThrowAway[] = {
        [&] { flow->RestartCurrentLevel(); }, [&] { flow->DebugSetLevel(20); }, [&] { flow->DebugCompleteLevel(); },
        [&] { flow->ClearActiveOrder(); }, [&] { TakeOrder(); }};
    for (const auto& begin : pendingOutcomes) {
        for (const auto& throwAway : waysToThrowAway) {
            SCOPED_TRACE(fmt::format("outcome {}, way {}", &begin - pendingOutcomes, &throwAway - waysToThrowAway));
            BeginAt(12, 3);
            TakeOrder();
            begin();
            throwAway();
            EXPECT_FALSE(flow->IsBusy() || flow->BrothRevealed() || IsShown("Steam"));
            EXPECT_EQ(anim->bowlRoot->position, BowlRest);

            // Drops what the throwing away itself raised, since from here on there must be
            // silence.
            Heard();
            if (customers->landHeart) customers->landHeart();
            Wait(2s);
            EXPECT_EQ(Heard(), "");
        }
    }
}

TEST_F(OrderFlow, AnOutcomeThatLeavingPlayCutShortIsGivenOnReturnAndOnlyOnce) {
    AddCustomers();
    const std::pair<std::function<void()>, int> outcomes[] = {{[&] { ServeWrongCup(); }, 2},
                                                              {[&] { Serve(); }, 4},
                                                              {[&] {
                                                                   FillCup();
                                                                   flow->CommitEatIn();
                                                                   WaitUntil([&] { return flow->BrothRevealed(); });
                                                               },
                                                               4}};
    for (const auto& [begin, hearts] : outcomes) {
        SCOPED_TRACE(fmt::format("outcome {}", &begin - &outcomes[0].first));
        BeginAt(12, 3);
        TakeOrder();
        begin();
        // Switching the node off and on cuts short whatever was running. EnterPlay then has to
        // settle the outcome: 3 hearts become 2 after a wrong cup and 4 after a right one.
        flow->GetNode().SetActive(false);
        flow->GetNode().SetActive(true);
        flow->EnterPlay();
        for (int landing = 0; landing < 2; ++landing) {
            // The callback is taken out before it is called, so the second round finds one only if
            // the flow asked for another landing. That would be a second reward.
            if (customers->landHeart) std::exchange(customers->landHeart, {})();
            Wait(2s);
        }
        EXPECT_EQ(flow->Hearts().Hearts(), hearts);
        EXPECT_EQ(anim->bowlRoot->position, BowlRest);
    }
}

TEST_F(OrderFlow, AGameWonByCandyStaysWonWhateverWasAtTheCounter) {
    BeginAt(110, 14);
    TakeOrder();
    ServeWrongCup();
    // The fifteenth heart ends the game while the wrong cup's failure is still pending. The two
    // seconds outlast that delay, so a surviving failure would show.
    flow->GiveCandy(1);
    Wait(2s);
    EXPECT_TRUE(flow->IsEndOfGameCustomerStop());
    EXPECT_FALSE(flow->ActiveOrder());
    EXPECT_FALSE(flow->IsBusy());
}

TEST_F(OrderFlow, TheCustomersLeaveOnceAtTheEndAndComeBackOnceForAReplay) {
    AddCustomers();
    BeginAt(500, 15);
    // A level beyond the last, with 15 hearts, already counts as the end, so the walk-off began
    // within BeginAt. Taking the callback away lets the next check see whether a second one
    // begins.
    ASSERT_TRUE(std::exchange(customers->finishWalkOff, nullptr));
    flow->GiveCandy(1);
    EXPECT_FALSE(customers->finishWalkOff);

    Heard();
    flow->RestartToLevel(110, "game_finished_replay");
    EXPECT_EQ(Heard(), "level_retry level_start level_enter LevelChanged");
    flow->GiveCandy(1);
    // The shared counter stands at 2 for one return of the queue and one of the bench, and the
    // candy after the replay added none.
    EXPECT_EQ(customers->regenerations, 2);

    BeginAt(110, 15);
    flow->DebugSetLevel(20);
    // Set to zero after the jump, so that only a late return caused by the candy would be counted.
    customers->regenerations = 0;
    flow->GiveCandy(1);
    EXPECT_EQ(customers->regenerations, 0) << "the stop ended with the jump, not with the next heart";
}

TEST_F(OrderFlow, EnteringPlayCompletesALevelThatWasSavedWithAllItsHeartsUnlessItIsTheLast) {
    BeginAt(9, 6);
    flow->EnterPlay();
    EXPECT_EQ(Heard(), "level_end level_complete level_start level_enter Completed(9) LevelChanged");
    // The first call has moved on to level 10 without hearts, so there is nothing left to
    // complete.
    flow->EnterPlay();
    EXPECT_EQ(Heard(), "LevelChanged");
    BeginAt(110, 15);
    flow->EnterPlay();
    // The last level has no next one, so all its hearts do not complete it again on entering.
    EXPECT_EQ(Heard(), "LevelChanged");
}

TEST_F(OrderFlow, TheComboCountsFromLevelFiveAndNoSavedNumberOverflows) {
    BeginAt(4, 0, 8);
    EXPECT_EQ(flow->ComboStreak(), 0);
    BeginAt(12, INT_MAX, INT_MAX);
    TakeOrder();
    Serve();
    // One more heart and one more serve would pass the largest int, so both counts stay where they
    // are.
    EXPECT_EQ(Hearts(), INT_MAX);
    EXPECT_EQ(flow->ComboStreak(), INT_MAX);
    Heard();
    flow->RestartToLevel(1, "");
    EXPECT_EQ(Heard(), "level_retry level_start level_enter Combo(0) LevelChanged");
}

}  // namespace

}  // namespace Zarnel2::Testing
