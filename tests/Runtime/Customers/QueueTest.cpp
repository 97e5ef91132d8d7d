/*
 * Plays whole scenes at the counter through touches and simulated time, then checks who stands
 * where, who is being served and how many hearts were earned. The hard cases are overlaps: a
 * candy, a heart, a reaction, a walk-off, the end of a level or a trip to the menu while another
 * of them is still running. Tests hold a reference to a customer to follow that person, since
 * slots are renumbered when the line moves up. Most scenes end by checking that the queue has come
 * to rest and still responds.
 */
#include <set>

#include <gtest/gtest.h>

#include "Engine/Services/Preferences.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

using Runtime::QueueCustomer;
using Runtime::QueueCustomersController;
namespace TutorialStep = Runtime::TutorialStep;
using Runtime::TutorialStepStore;

/// This level always opens with an order, a customer who wants candy, and another order.
constexpr int CandyLevel = 5;
// Hearts that end the level. Tests start one short of it when the next heart should finish the
// level.
constexpr int CandyLevelTarget = 5;

QueueCustomersController& Queue() {
    return Shop::The<QueueCustomersController>();
}

// Looks the slot up at the moment of the call. After a move-up the same number means another
// customer, so keep a Ref to follow one person.
QueueCustomer& Customer(int slot) {
    return Queue().Line()[slot];
}

std::string SlotName(int slot) {
    return "QueueSlot" + std::to_string(slot);
}

// Goes through a real touch on the slot's button, so whatever blocks or covers the button counts
// as well.
void Pick(Shop& shop, int slot) {
    shop.Tap(SlotName(slot) + "/SelectButton");
}

// The penalty far exceeds a customer's patience and spends it at once; the reaction and the
// walk-off still need frames to play.
void RunOutOfPatience(int slot) {
    Customer(slot).patience.Penalize(9999);
}

// The rule must be off before the queue is regenerated, because it matters when customers are
// created. The wait lets the new queue settle.
void RefillWithOrdersOnly(Shop& shop) {
    Queue().useCandySpawnRules = false;
    Queue().RegenerateAllOrders();
    shop.Wait(0.5s);
}

/// Three customers stand in their places, in full view, and each can be picked; nothing is left flying.
void ExpectQueueAtRest(Shop& shop) {
    // A fatal failure here leaves this helper before the loop reads slots that don't exist; the
    // calling test itself goes on.
    ASSERT_EQ(Queue().Line().Size(), 3);
    EXPECT_FALSE(Queue().Line().queueAnimating);
    EXPECT_FALSE(Shop::TryFind("FlyingHeart") || Shop::TryFind("FlyingCandy"));
    for (int slot = 0; slot < 3; ++slot) {
        const Node& view = Shop::Find(SlotName(slot));
        // The node found by the slot's name must belong to the customer in that slot, so names
        // have to be handed on when the line moves up.
        EXPECT_EQ(&view, &Customer(slot).GetNode());
        // The places are 360 apart around the middle: -360, 0 and 360.
        EXPECT_EQ(view.position, Vec2(360 * (slot - 1), 0));
        EXPECT_EQ(view.alpha * view.scale, 1);
        EXPECT_TRUE(Customer(slot).IsWaiting());
        // A customer without an order came for candy, so there is no bubble to see and nothing to
        // pick.
        if (!Customer(slot).order) continue;
        EXPECT_TRUE(Customer(slot).view->BubbleRoot()->IsActiveSelf());
        // Each pick takes over the service, so this check leaves the last customer with an order
        // being served.
        Pick(shop, slot);
        EXPECT_TRUE(Queue().Line().IsServed(Customer(slot))) << "slot " << slot;
    }
}

TEST(Queue, AServedCustomerSendsAHeartAndLeavesAndTheOthersMoveUp) {
    Shop shop = Shop::AtLevel(6);
    RefillWithOrdersOnly(shop);
    // These references turn empty when their customer is gone, which is how the end of a walk-off
    // is checked.
    const Ref<QueueCustomer> first = Customer(0), second = Customer(1), third = Customer(2);

    Pick(shop, 1);
    shop.Serve();
    shop.WaitUntil([] { return Shop::TryFind("FlyingHeart"); });
    // A heart counts when it lands, not when it takes off.
    EXPECT_EQ(shop.Hearts(), 0);
    shop.WaitUntil([&] { return shop.Hearts() == 1; });
    EXPECT_FALSE(second->view->IsReacting());
    shop.Wait(2.5s);

    EXPECT_FALSE(second);
    // The first customer keeps its place, the third moves from slot 2 to slot 1, and a newcomer
    // fills the end of the line.
    EXPECT_EQ(&Customer(0), first.Get());
    EXPECT_EQ(&Customer(1), third.Get());
    EXPECT_EQ(Queue().GetUsedCharacterIds().size(), 3u);
    ExpectQueueAtRest(shop);
}

TEST(Queue, NobodyIsPickedDuringAReactionButTheNextOneCanBeDuringTheWalk) {
    Shop shop = Shop::AtLevel(6, 2);
    RefillWithOrdersOnly(shop);
    const Ref<QueueCustomer> wronged = Customer(1), neighbour = Customer(0);

    Pick(shop, 1);
    shop.ServeWrong();
    shop.WaitUntil([&] { return wronged->view->IsReacting(); });
    EXPECT_EQ(shop.Hearts(), 1);
    // A touch during the reaction is ignored, so nobody is being served afterwards.
    Pick(shop, 0);
    EXPECT_FALSE(Queue().Line().served);

    shop.WaitUntil([&] { return wronged->GetNode().alpha < 1; });  // in front of the neighbour by now
    EXPECT_FALSE(Queue().TrySelectCustomer(1));
    // The touch is given at the neighbour's spot, not to its button, so it has to get past the
    // leaver drawn on top.
    shop.TapAt(neighbour->GetNode().WorldPosition());
    EXPECT_EQ(Queue().Line().served, neighbour);
}

TEST(Queue, WaitingRunsOutAfterAMinuteWhileTheServedCustomerKeepsItsOrder) {
    Shop shop = Shop::AtLevel(6, 3);
    RefillWithOrdersOnly(shop);
    const Ref<QueueCustomer> first = Customer(0), second = Customer(1), served = Customer(2);
    shop.Wait(20s);
    Pick(shop, 2);
    const int patienceWhenPicked = shop.Flow().Patience().PP();
    EXPECT_EQ(patienceWhenPicked, 71);

    shop.Wait(30s);
    EXPECT_LT(shop.Flow().Patience().PP(), patienceWhenPicked);
    // Picking the served customer again restores the patience it had when it was first picked,
    // here 71.
    Pick(shop, 2);
    EXPECT_EQ(shop.Flow().Patience().PP(), patienceWhenPicked);

    // With the half second of the refill, 59.5 seconds have passed and no heart is lost yet. One
    // second more takes it past the minute.
    shop.Wait(9s);
    EXPECT_EQ(shop.Hearts(), 3);
    shop.Wait(1s);
    EXPECT_TRUE(first->view->IsReacting());
    EXPECT_TRUE(second->IsWaiting()) << "one at a time";
    shop.WaitUntil([&] { return !first && !second; });
    // Both customers ran out and cost one heart each, 3 - 2 = 1. The served one has meanwhile
    // moved from slot 2 to slot 0 without losing the service.
    EXPECT_EQ(shop.Hearts(), 1);
    EXPECT_EQ(&Customer(0), served.Get());
    EXPECT_EQ(Queue().Line().served, served);
    EXPECT_TRUE(shop.Flow().CanUseIngredients());
}

TEST(Queue, ItsLengthFollowsTheLevelAndEvenFiveBubblesFitAndCanBeRead) {
    Shop shop = Shop::AtLevel(1, 0, [](Shop& it) { it.assets.overrides["config/vending_escalation.json"] = "null"; });
    Queue().useCandySpawnRules = false;
    // The levels are out of order on purpose, so the queue has to shrink and grow: 5, 1, 2, 4,
    // then 3.
    for (const auto& [level, size] : {std::pair{11, 5}, {1, 1}, {2, 2}, {51, 4}, {10, 3}}) {
        SCOPED_TRACE(level);
        shop.Flow().DebugSetLevel(level);
        shop.Wait(0.5s);
        ASSERT_EQ(Queue().Line().Size(), size);
        // Counting the container's children as well shows that nobody from the previous queue is
        // left behind.
        EXPECT_EQ(std::ssize(Queue().queueContainer->Children()), size);
        float edge = -StageSize.x / 2;
        for (int slot = 0; slot < size; ++slot) {
            const Rect bubble = Customer(slot).view->BubbleRoot()->WorldRect();
            // The exchange hands back the right edge of the previous bubble and stores this one's,
            // so no bubble may begin before its neighbour ends. The first is measured against the
            // left edge of the screen.
            EXPECT_GE(bubble.min.x, std::exchange(edge, bubble.max.x));
        }
        EXPECT_LE(edge, StageSize.x / 2);
        const Node& word = *Customer(0).view->BubbleView()->leftText;
        // Five bubbles have to fit by their layout; shrinking them would shrink the words too.
        EXPECT_GT(word.ToWorld().Scale(), 0.99f) << "too small to read";
    }
}

TEST(Queue, TheFirstLevelBringsItsTwoTutorialCustomersAndAnnouncesEach) {
    Shop shop = Shop::AtLevel(1, 1);
    std::vector<int> announced;
    // Listening has to begin before the queue is regenerated, or the first announcement would be
    // missed.
    const Subscription listening =
        Queue().OnTutorialSlotAppeared.Subscribe([&](int step) { announced.push_back(step); });
    Queue().RegenerateAllOrders();

    // The first customer eats in and the second takes the order away. Each is driven off, and the
    // wait covers the leave and the arrival of the next.
    for (const auto service : {Domain::ServiceType::EatIn, Domain::ServiceType::SealGo}) {
        EXPECT_EQ(Customer(0).order->ServiceType, service);
        RunOutOfPatience(0);
        shop.Wait(3.5s);
    }
    // The third customer is an ordinary one, so step 1 was announced twice and not again.
    EXPECT_EQ(Customer(0).tutorialStep, 0);
    EXPECT_EQ(announced, (std::vector{1, 1}));
    EXPECT_EQ(shop.Hearts(), 1) << "losing a tutorial customer costs nothing";
}

TEST(Queue, TheFlavourLessonComesUntilItsCustomerHasLeft) {
    Shop shop = Shop::Learning(4);
    EXPECT_TRUE(Queue().HasL4FlavorTutorialFirstSlotReady());
    RunOutOfPatience(0);
    // One frame after the patience is gone is enough: a queue regenerated then no longer brings
    // the lesson.
    shop.Step();
    Queue().RegenerateAllOrders();
    EXPECT_FALSE(Queue().HasTutorialStepInQueue(4));
}

TEST(Queue, NoTwoCustomersShareAFaceOrWantCandyAtOnce) {
    Shop shop = Shop::AtLevel(6);
    int withCandy = 0;
    for (int fill = 0; fill < 100; ++fill) {
        Queue().RegenerateAllOrders();
        ASSERT_EQ(Queue().GetUsedCharacterIds().size(), 3u);
        // With three customers, at least two orders means at most one of them wants candy.
        ASSERT_GE(Queue().GetSlotCountWithOrder(), 2);
        withCandy += Queue().HasCandyEligibleCustomer();
    }
    // The chance of a candy customer is 1 - 0.8 * 0.8 * 0.8 = 0.488, so about 49 fills in 100. The
    // standard deviation is about 5, which makes the margin three of them.
    EXPECT_NEAR(withCandy, 49, 15);  // one in five, three times over
}

TEST(Queue, ACoinCostsNoPatienceUntilItTurnsIntoAReceipt) {
    Shop shop = Shop::AtLevel(100);
    RefillWithOrdersOnly(shop);
    Customer(0).token = Domain::TokenState::Coin;
    shop.Wait(9.9s);
    EXPECT_TRUE(Queue().HasCoinCustomer());
    EXPECT_EQ(Customer(0).patience.PP(), Customer(0).patience.MaxPP());
    // The coin turns into a receipt somewhere between 9.9 and 12.1 seconds.
    shop.Wait(2.2s);
    EXPECT_TRUE(Customer(0).HoldsReceipt());
}

TEST(Queue, WaitingCustomersMoveButNotTheServedOneAndNotInAPause) {
    Shop shop = Shop::AtLevel(CandyLevel);
    Pick(shop, 0);
    // Compares place and size 0.3 seconds apart. Each call lets that time pass for the whole shop.
    const auto moves = [&](int slot) {
        const Node& figure = *Customer(slot).view->CharacterRect();
        const std::pair before{figure.position, figure.scale};
        shop.Wait(0.3s);
        return std::pair{figure.position, figure.scale} != before;
    };
    EXPECT_TRUE(moves(1) && moves(2));
    EXPECT_FALSE(moves(0));
    shop.Tap("PauseButton");
    EXPECT_FALSE(moves(1) || moves(2));
}

TEST(Queue, EveryoneWhosePatienceIsShownBlinks) {
    Shop shop = Shop::AtLevel(6);
    RefillWithOrdersOnly(shop);
    Pick(shop, 0);
    std::set<int> blinked;
    // A blink is short and could fall between two waits, so the sprites are looked at after every
    // frame. The served customer in slot 0 must blink too, although it does not sway.
    const Subscription watch = shop.AfterFrame.Subscribe([&] {
        for (int slot = 0; slot < 3; ++slot) {
            if (Customer(slot).view->customerImage->sprite->name.ends_with("_blink")) blinked.insert(slot);
        }
    });
    shop.Wait(5.5s);
    EXPECT_EQ(blinked, (std::set{0, 1, 2}));
}

TEST(Queue, WithoutALayoutOrAFlowItStillStandsInARow) {
    TouchDriver game;
    // Builds the controller on its own, with its own node as the container and a bare view as the
    // template.
    game.Start([](Node& root) {
        auto& queue = root.AddChild("Queue").Add<QueueCustomersController>();
        queue.queueContainer = queue.GetNode();
        queue.customerTemplate = [](Node& parent) -> UI::QueueCustomerView& {
            return parent.AddChild("Customer").Add<UI::QueueCustomerView>();
        };
    });
    game.Wait(1s);
    EXPECT_TRUE(game.Logged("[QueueCustomersController] missing OrderFlowController"));
    EXPECT_FALSE(Queue().TrySelectCustomer(0));
    // Without a layout the places are 80 apart, at -80, 0 and 80.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Queue().GetSlotRect(slot)->position.x, 80 * (slot - 1));
}

TEST(Candy, ACustomerWhoIsWalkingOffGetsNoSecondCandy) {
    Shop shop = Shop::AtLevel(CandyLevel);
    const Ref<QueueCustomer> first = Customer(0), last = Customer(2);
    shop.Tap("CandyTray");
    // The second tap comes while the first candy is on its way, the third further down once its
    // heart has landed. Together they may earn just one heart.
    shop.Tap("CandyTray");
    shop.WaitUntil([&] { return shop.Hearts() == 1; });
    shop.Tap("CandyTray");
    shop.Wait(4s);
    EXPECT_EQ(shop.Hearts(), 1);
    EXPECT_TRUE(first && last);
    ExpectQueueAtRest(shop);
}

TEST(Candy, TheTutorialsCandyLetsTheSecondLevelsQueueGrow) {
    Shop shop = Shop::Learning(2);
    ASSERT_EQ(Queue().Line().Size(), 1);
    shop.Wait(1s);
    shop.Tap("CandyTray");
    shop.Wait(5s);
    EXPECT_EQ(shop.Hearts(), 1);
    ASSERT_EQ(Queue().Line().Size(), 2);
    // Two customers stand evenly on both sides of the middle, so their positions are mirror
    // images.
    EXPECT_EQ(Customer(0).GetNode().position, -Customer(1).GetNode().position);
}

TEST(Candy, TheSecondLevelsQueueGrowsEvenWhenATripToTheMenuCutsTheTutorialsCandyShort) {
    for (const Seconds cutAfter : {0.3s, 2.0s}) {  // the candy in the air, and the customer walking off with it
        SCOPED_TRACE(fmt::format("{} s after the tap", cutAfter.count()));
        Shop shop = Shop::Learning(2);
        shop.Wait(1s);
        shop.Tap("CandyTray");
        shop.Wait(cutAfter);
        // Leaving cuts the animation off, but the heart must still be counted and the second
        // customer must still arrive.
        shop.LeaveForMenu();
        shop.EnterPlay();
        shop.Wait(5s);
        EXPECT_EQ(shop.Hearts(), 1);
        ASSERT_EQ(Queue().Line().Size(), 2);
        EXPECT_EQ(Customer(0).GetNode().position, -Customer(1).GetNode().position);
    }
}

TEST(Candy, OverlappingLeavesEachTakeTheirOwnCustomerAndNobodyJumps) {
    for (const Seconds flight : {0.38s, 1.5s}) {  // the slow candy lands after the one in front has gone
        for (const Seconds delay : {0s, 1s, 2s}) {
            SCOPED_TRACE(testing::Message() << flight.count() << " " << delay.count());
            Shop shop = Shop::AtLevel(CandyLevel);
            // The customers already standing there stay as they are, including the one who wants
            // candy. From here on newcomers bring orders, so the final check meets no second candy
            // customer.
            Queue().useCandySpawnRules = false;
            Queue().candyFlyDuration = flight.count();
            const Ref<QueueCustomer> fedUp = Customer(0), sweetTooth = Customer(1), stays = Customer(2);
            shop.Tap("CandyTray");
            shop.Wait(delay);
            RunOutOfPatience(0);

            // Steps frame by frame to measure every single move. Places are 360 apart, so a
            // customer put straight into a new place would break the limit of 100.
            for (int frame = 0; frame < 7 * 60; ++frame) {
                // Checked in each frame, because the next line reads through the reference.
                ASSERT_TRUE(stays);
                const Vec2 before = stays->GetNode().position;
                shop.Step();
                ASSERT_LT(glm::distance(stays->GetNode().position, before), 100);
            }
            EXPECT_FALSE(fedUp || sweetTooth);
            EXPECT_EQ(&Customer(0), stays.Get());
            ExpectQueueAtRest(shop);
        }
    }
}

TEST(LevelEnd, EveryoneWalksOffAndTheNextQueueIsRevealedFrontToBack) {
    Shop shop = Shop::AtLevel(CandyLevel, CandyLevelTarget - 1);
    const Ref<QueueCustomer> sweetTooth = Customer(1);
    shop.Tap("CandyTray");
    shop.WaitUntil([&] { return sweetTooth->GetNode().alpha < 1; });
    // All three have moved 300 to the left by the same amount, so the line walks off together, and
    // the level has not changed yet.
    for (int slot = 0; slot < 3; ++slot) EXPECT_NEAR(Customer(slot).GetNode().position.x, 360 * (slot - 1) - 300, 0.1);
    EXPECT_EQ(shop.Level(), CandyLevel);

    shop.WaitUntil([&] { return shop.Level() == CandyLevel + 1; });
    // The front customer is visible while the last one is still hidden; 0.3 seconds later the
    // whole line stands ready.
    EXPECT_TRUE(shop.IsShown("QueueSlot0"));
    EXPECT_FALSE(shop.IsShown("QueueSlot2"));
    shop.Wait(0.3s);
    ExpectQueueAtRest(shop);
}

TEST(LevelEnd, TheFlavourCustomerWhosePerfectCupEndsTheLevelHasTaughtItsLesson) {
    // The step's number also serves as the level on which it is taught.
    Shop shop = Shop::AtLevel(TutorialStep::Flavor, CandyLevelTarget - 1);  // no heart is held back
    const auto forget = [] { Preferences::DeleteKey("zarn_tutorial_step_4"); };
    forget();
    // The lesson has to be forgotten before the queue is rebuilt, otherwise its customer would not
    // come.
    Queue().RegenerateAllOrders();
    const auto& popup = Shop::The<UI::TutorialFocusMask>();
    shop.WaitUntil([&] { return popup.ShownStep() == Runtime::TutorialRow::Flavor; });
    shop.Tap("QueueSlot0/OrderBubble/Content");
    shop.Wait(1s);  // while the popup fades, it still takes the touches
    const Domain::Order order = Shop::TakenOrder();
    shop.Assemble(order);
    forget();  // the popup has taught it, so that only the serve is left to
    // The order has to be finished with the service it asked for, since a mismatch would count as
    // a mistake and bring no heart.
    order.ServiceType == Domain::ServiceType::EatIn ? shop.Flow().CommitEatIn() : shop.Flow().CommitSealGo();
    shop.WaitUntil([&] { return shop.Level() == TutorialStep::Flavor + 1; });
    EXPECT_TRUE(TutorialStepStore::HasSeenStep(TutorialStep::Flavor));
}

TEST(LevelEnd, NobodyIsPickedOrGivenCandyWhileTheExitWaitsForALeave) {
    Shop shop = Shop::AtLevel(CandyLevel, CandyLevelTarget - 1);
    Pick(shop, 2);
    shop.Serve();
    // The served cup brings the last heart while this customer starts to leave, so the level's
    // exit has to wait for that leave.
    RunOutOfPatience(0);
    // Stretches the walk-off so that the states in between last long enough to be seen.
    Queue().walkOff.exitDuration = 5;
    shop.WaitUntil([&] { return shop.Flow().IsLevelTransitionExitInProgress(); });
    // Once the pick block of the reaction is gone, the pending exit alone must keep customers from
    // being picked.
    shop.WaitUntil([] { return !Queue().Line().blockQueueCustomerPick; });
    ASSERT_EQ(Queue().Line().Size(), 3);

    Pick(shop, 2);
    EXPECT_FALSE(shop.Flow().ActiveOrder());
    EXPECT_TRUE(Queue().IsBlockingCustomerSelection()) << "on the bench too";
    shop.WaitUntil([] { return Queue().Line().Size() == 2; });  // and nobody takes the leaver's place
    shop.Tap("CandyTray");
    EXPECT_FALSE(shop.TryFind("FlyingCandy"));
    shop.WaitUntil([&] { return shop.Level() == CandyLevel + 1; });
}

TEST(LevelEnd, WinningTheLastLevelDuringACandyCustomersWalkEmptiesTheShop) {
    // The level limit is set to 5, which makes this level the last. It starts two hearts short:
    // the candy earns one and the served cup the other.
    Shop shop = Shop::AtLevel(CandyLevel, CandyLevelTarget - 2,
                              [](Shop& it) { it.assets.overrides["config/game.json"] = R"({"maxLevels": 5})"; });
    // Slows the walk down so that the candy customer is still on the way out when the game is won.
    Queue().walkOff.exitDuration = 10;
    shop.Tap("CandyTray");
    shop.Wait(2s);
    Pick(shop, 2);
    shop.Serve();
    shop.WaitUntil([&] { return shop.Flow().IsEndOfGameCustomerStop(); });
    EXPECT_FALSE(shop.TryFind("QueueSlot0"));
    // Outlasts the ten seconds of the walk, after which the line must be empty and the flow idle.
    shop.Wait(12s);
    EXPECT_EQ(Queue().Line().Size(), 0);
    EXPECT_FALSE(shop.Flow().IsBusy());
}

// A situation to interrupt: the hearts to start with and the steps that lead into it. The steps
// return while the animation is still running.
struct Moment {
    const char* name;
    int hearts;
    void (*bringAbout)(Shop&);
    /// After a trip to the menu, when the heart in the air is still earned; a walk-off ends the level.
    int heartsAfterTrip;
};

// Shared by the restart and the menu tests, so a new row here is tried against both kinds of
// interruption.
const Moment BusyMoments[] = {
    {"a candy in the air", 0, [](Shop& shop) { shop.Tap("CandyTray"); }, 1},
    {"a heart in the air", 0,
     [](Shop& shop) {
         Pick(shop, 2);
         shop.Serve();
         shop.WaitUntil([] { return Shop::TryFind("FlyingHeart"); });
     },
     1},
    {"a reaction", 0,
     [](Shop& shop) {
         Pick(shop, 2);
         shop.ServeWrong();
         shop.WaitUntil([] { return Customer(2).view->IsReacting(); });
     },
     0},
    {"a move-up", 0,
     [](Shop& shop) {
         RunOutOfPatience(0);
         // The candy customer started in slot 1, so finding it in slot 0 means the one in front
         // has gone and the line is closing up.
         shop.WaitUntil([] { return Customer(0).CameForCandy(); });
     },
     0},
    {"the level's walk-off", CandyLevelTarget - 1,
     [](Shop& shop) {
         shop.Tap("CandyTray");
         // The candy earns the last heart, and by now the level is ending. After a trip to the
         // menu the next level starts with no hearts.
         shop.Wait(1.8s);
     },
     0},
};

TEST(Regeneration, ARestartEndsWhateverTheOldQueueWasDoing) {
    for (const Moment& moment : BusyMoments) {
        SCOPED_TRACE(moment.name);
        Shop shop = Shop::AtLevel(CandyLevel, moment.hearts);
        moment.bringAbout(shop);
        shop.Tap("PauseButton");
        shop.Tap("RestartButton");
        EXPECT_FALSE(shop.TryFind("FlyingHeart") || shop.TryFind("FlyingCandy"));

        // Taken right after the restart. If a leave from the old queue went on, it could remove or
        // move this newcomer during the wait.
        const Ref<QueueCustomer> newcomer = Customer(0);
        shop.Wait(4s);
        EXPECT_EQ(shop.Level(), 1);
        EXPECT_EQ(shop.Hearts(), 0);
        ASSERT_TRUE(newcomer);
        // The restart goes back to level 1, whose queue holds a single customer in the middle.
        EXPECT_EQ(newcomer->GetNode().position, Vec2{0});
        Pick(shop, 0);
        EXPECT_TRUE(shop.Flow().CanUseIngredients());
    }
}

TEST(Regeneration, AVisitToTheMenuInMidAnythingLeavesAWorkingQueue) {
    for (const Moment& moment : BusyMoments) {
        SCOPED_TRACE(moment.name);
        Shop shop = Shop::AtLevel(CandyLevel, moment.hearts);
        moment.bringAbout(shop);
        shop.LeaveForMenu();
        shop.EnterPlay();
        // Waits for both kinds of animation to end, with a limit of 5 seconds, so an animation
        // stuck after the trip shows up as a failure.
        shop.WaitUntil([] { return !Queue().Line().queueAnimating && !Queue().Line().candyAnimating; }, 5s);
        EXPECT_EQ(shop.Hearts(), moment.heartsAfterTrip);
        ExpectQueueAtRest(shop);
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
