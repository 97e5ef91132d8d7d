/*
 * Plays a whole shop through its on-screen nodes and checks the customers on the bench: how they
 * arrive, pay, sit, are picked, are served or give up, and make room for others. The small helpers
 * read the nodes under BenchSeat0 and BenchSeat1 or ask the order flow, and they find these
 * through static lookups, so a Shop must be alive before one is called. A typical path is to make
 * a Shop at a level, wait for a receipt to show, tap the seat, serve, and then wait on hearts,
 * portraits or bubbles. Waits carry time limits or sit close to real durations, so changes to the
 * bench's timing show up here.
 */
#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Customers/VendingCustomersController.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

using Domain::CustomerSource;

// Looked up afresh on each call, because several tests make a new Shop in a loop and a kept
// reference would belong to the previous one.
Runtime::VendingCustomersController& Bench() {
    return Shop::The<Runtime::VendingCustomersController>();
}

std::string Seat(int index) {
    return fmt::format("BenchSeat{}", index);
}

// The receipt marks the end of the walk-in. OccupiedCount and IsBenchFull already count a customer
// who is still on the way, so they cannot stand in for this.
bool IsSeated(int seat) {
    return Shop::IsShown(Seat(seat) + "/Receipt");
}

void WaitUntilSeated(Shop& shop, int seat) {
    shop.WaitUntil([&] { return IsSeated(seat); }, 12s);
}

// Only taps. Nothing here checks that the bench took the tap, which lets tests use it for refused
// picks too and then ask IsServingTheBench.
void Pick(Shop& shop, int seat) {
    shop.Tap(Seat(seat) + "/SelectButton");
}

bool IsServingTheBench() {
    return Shop::Flow().ActiveCustomerSource() == CustomerSource::Vending;
}

// The sprite's name starts with the character, then an underscore, then the mood. Tests compare
// the part before the first underscore to follow one customer from seat to seat while the mood
// changes.
const std::string& Portrait(int seat) {
    return Shop::SpriteOf(Seat(seat) + "/Portrait");
}

/// A queue that waits for ever, beside a bench with this much patience that loses 10 points every 8 seconds.
Shop::Setup BenchPatience(int points) {
    // The points are captured by value because the returned setup runs after this call has ended.
    // The doubled braces are fmt's escape for single ones, so 11 points write {"ppMax": 100000,
    // "vendingPPMax": 11, "ppReceiptDecayAmount": 0}.
    return [points](Shop& shop) {
        shop.assets.overrides["config/game.json"] =
            fmt::format(R"({{"ppMax": 100000, "vendingPPMax": {}, "ppReceiptDecayAmount": 0}})", points);
    };
}

TEST(VendingBench, SeatsAsManyAsTheLevelAllows) {
    // The rows stand on both sides of the two steps: the first seat opens between levels 6 and 7,
    // the second between 59 and 60.
    for (const auto& [level, seated] : {std::pair{6, 0}, {7, 1}, {59, 1}, {60, 2}}) {
        Shop shop = Shop::AtLevel(level);
        shop.Wait(9s);
        EXPECT_EQ(Bench().OccupiedCount(), seated) << level;
        // By now the bench holds all that the level allows, which is nobody at level 6, so another
        // spawn has to be refused.
        EXPECT_FALSE(Bench().TrySpawnRandomOrder()) << level;
    }
}

TEST(VendingBench, TheSecondCustomerComesOnlyOnceTheFirstHasSatDown) {
    Shop shop = Shop::AtLevel(60);
    Bench().RegenerateAllOrders();
    // The window is narrow on purpose: at 4.3 seconds the first customer has sat down and the
    // second is not yet counted, and at 4.5 the second is. A longer walk or payment moves both
    // moments.
    shop.Wait(4.3s);
    EXPECT_TRUE(IsSeated(0));
    EXPECT_EQ(Bench().OccupiedCount(), 1);
    shop.Wait(0.2s);
    EXPECT_EQ(Bench().OccupiedCount(), 2);
}

TEST(VendingBench, SeatsNobodyWithoutItsViewsOrItsConfiguration) {
    for (const bool hasViews : {false, true}) {
        // Stops at the title with level 60 stored, so that a part can be taken from the bench
        // before play begins and would fill both seats.
        Shop shop = Shop::AtTitle([](Shop& it) { it.StoreRecord({.currentLevel = 60}); });
        // Each pass takes away one thing and leaves the other in place: first the template, then
        // the configuration.
        if (hasViews) {
            Bench().config = nullptr;
        } else {
            Bench().customerTemplate = nullptr;
        }
        shop.EnterPlay();
        EXPECT_FALSE(Bench().TrySpawnRandomOrder());
        EXPECT_EQ(Bench().OccupiedCount(), 0);
    }
}

TEST(VendingBench, ACustomerPaysBeforeSittingDownAndOnlyThenCanBePicked) {
    Shop shop = Shop::AtLevel(7);
    shop.WaitUntil([&] { return shop.IsShown("BenchSeat0/OrderBubble"); });
    EXPECT_TRUE(shop.IsShown("MachineGlow"));
    EXPECT_FALSE(shop.IsShown("BenchSeat0/Patience"));
    // The order bubble already shows while the customer pays, but a tap in this phase must not
    // start the order.
    Pick(shop, 0);
    EXPECT_FALSE(IsServingTheBench());

    // Forgets the sounds of the arrival, so that the list below holds only what starts between the
    // bubble and the seat.
    shop.audio.started.clear();
    WaitUntilSeated(shop, 0);
    // Other clips may start in the same stretch. Only the payment sounds and their order matter
    // here.
    std::erase_if(shop.audio.started, [](const std::string& clip) { return !clip.starts_with("payment"); });
    EXPECT_EQ(shop.audio.started, (std::vector<std::string>{"payment_beep", "payment_ding"}));
    // The order bubble picks its customer just as the select button does, now that the customer is
    // seated.
    shop.Tap("BenchSeat0/OrderBubble");
    EXPECT_TRUE(IsServingTheBench());
    EXPECT_EQ(shop.Flow().Patience().MaxPP(), 60);
}

TEST(VendingBench, AServedCustomerGivesOrTakesAHeartAndMakesRoomForTheNext) {
    for (const bool perfect : {true, false}) {
        Shop shop = Shop::AtLevel(25, 2);
        WaitUntilSeated(shop, 0);
        Pick(shop, 0);
        perfect ? shop.Serve() : shop.ServeWrong();
        if (perfect) shop.WaitUntil([&] { return shop.TryFind("FlyingHeart"); });
        shop.WaitUntil([&] { return shop.IsShown("BenchSeat0/ReactionBubble"); });
        // From 2 hearts, a perfect serve gives 3 and a wrong one 1.
        EXPECT_EQ(shop.Hearts(), perfect ? 3 : 1);
        EXPECT_FALSE(shop.Flow().IsBusy());
        // The flow is free again while the customer still shows a reaction, so the seat itself has
        // to refuse the pick.
        Pick(shop, 0);
        EXPECT_FALSE(IsServingTheBench());

        shop.WaitUntil([&] { return !IsSeated(0); });
        // The receipt is gone but the portrait is still that of the customer who is leaving, with
        // the mood that the serve caused.
        EXPECT_TRUE(Portrait(0).ends_with(perfect ? "idle_happy" : "receipt_sad")) << Portrait(0);
        WaitUntilSeated(shop, 0);
        // The next customer reuses the same seat nodes, so nothing of the previous one's look may
        // stay behind.
        EXPECT_FALSE(shop.IsShown("BenchSeat0/Tint"));
    }
}

TEST(VendingBench, ATimeOutCostsAHeartAndLeavesTheOtherSeatsOrderAlone) {
    Shop shop = Shop::AtLevel(60, 2, BenchPatience(11));
    WaitUntilSeated(shop, 1);
    const std::string character = Portrait(1).substr(0, Portrait(1).find('_'));
    Bench().SelectSeat(1);  // a touch would count as attention to the other seat too
    // Spares the picked customer, so that the one in seat 0 is the first to run out of patience.
    shop.Flow().Patience().SetIdlePenaltySuspended(true);
    shop.WaitUntil([&] { return shop.Hearts() == 1; });
    // Once seat 0 is empty, the customer of seat 1 moves down into it. The outline, the running
    // order and later the reaction must move along.
    shop.WaitUntil([&] { return Portrait(0).starts_with(character); }, 3s);
    EXPECT_TRUE(shop.IsShown("BenchSeat0/Outline"));
    shop.Serve();
    shop.WaitUntil([&] { return shop.Hearts() == 2; }, 5s);
    EXPECT_TRUE(shop.IsShown("BenchSeat0/ReactionBubble"));
}

TEST(VendingBench, TheServedCustomersBubbleStillZoomsAfterItHasMovedDownASeat) {
    Shop shop = Shop::AtLevel(60, 2, BenchPatience(11));
    WaitUntilSeated(shop, 1);
    const std::string character = Portrait(1).substr(0, Portrait(1).find('_'));
    Bench().SelectSeat(1);
    shop.Flow().Patience().SetIdlePenaltySuspended(true);
    shop.WaitUntil([&] { return shop.Hearts() == 1; });
    shop.WaitUntil([&] { return Portrait(0).starts_with(character); }, 3s);
    // Lets the move and its scaling settle, so that the scale read next is really the one at rest.
    shop.Wait(1s);
    // A reference, so that later reads see the current scale, while atRest keeps a copy of the old
    // one.
    const Node& content = shop.Find("BenchSeat0/OrderBubble/Content");
    const float atRest = content.scale;
    shop.Tap("BenchSeat0/OrderBubble");
    shop.Wait(1s);
    EXPECT_GT(content.scale, atRest + 0.1f);
    EXPECT_TRUE(IsServingTheBench());
}

TEST(VendingBench, ACustomerWhoWasBeingServedWhileTheOtherSatDownCanBePickedAgain) {
    Shop shop = Shop::AtLevel(60);
    Bench().RegenerateAllOrders();
    WaitUntilSeated(shop, 0);
    Pick(shop, 0);
    // Kept as a copy, since the active bubble changes as soon as the other seat is picked.
    const Domain::OrderBubbleData first = shop.Flow().ActiveOrderBubble();
    WaitUntilSeated(shop, 1);
    Pick(shop, 1);
    EXPECT_NE(shop.Flow().ActiveOrderBubble(), first);
    Pick(shop, 0);
    EXPECT_EQ(shop.Flow().ActiveOrderBubble(), first);
}

TEST(VendingBench, ACustomerKeepsTheirSeatUntilTheirHeartHasFlown) {
    Shop shop = Shop::AtLevel(60, 2, BenchPatience(11));
    // The bench's heart takes its flight time from the queue's settings. It is made long enough
    // for seat 0 to run out of patience before the heart lands: 2 hearts, then 1, then 2 again.
    Shop::The<Runtime::QueueCustomersController>().heartFlight.orderCompleteHeartFlyDuration = 12;
    WaitUntilSeated(shop, 1);
    Pick(shop, 1);
    shop.Serve();
    shop.WaitUntil([&] { return shop.Hearts() == 1; });  // the one behind has given up meanwhile
    shop.WaitUntil([&] { return shop.Hearts() == 2; });
    // Seat 0 has become free, yet the served customer has not moved down into it, because the
    // heart was still on its way.
    EXPECT_TRUE(shop.IsShown("BenchSeat1/ReactionBubble"));
}

TEST(VendingBench, NobodyIsPickedOrGivenCandyWhileTheLevelEndsAndThenAllWalkOff) {
    Shop shop = Shop::AtLevel(60, 9);
    Bench().RegenerateAllOrders();
    WaitUntilSeated(shop, 0);
    // Full means that the second customer has been counted, not that they have sat down.
    shop.WaitUntil([] { return Bench().IsBenchFull(); });
    // The tenth heart, which completes level 60.
    shop.Flow().GiveCandy(1);
    Pick(shop, 0);  // the exit is waiting for the second walk-in
    EXPECT_FALSE(IsServingTheBench());
    Shop::The<Runtime::QueueCustomersController>().Line()[0].token = Domain::TokenState::NoToken;
    shop.Tap("CandyTray");
    EXPECT_FALSE(shop.TryFind("FlyingCandy"));

    const float seatX = shop.Find("BenchSeat0").position.x;
    shop.WaitUntil([] { return !IsSeated(0); }, 5s);
    // Measured partway through the walk: both seats have gone more than 100 to the left, and in
    // step, as their equal positions show.
    shop.Wait(0.8s);
    EXPECT_LT(shop.Find("BenchSeat0").position.x, seatX - 100);
    EXPECT_EQ(shop.Find("BenchSeat1").position.x, shop.Find("BenchSeat0").position.x);
    shop.WaitUntil([&] { return shop.Level() == 61; }, 1s);
    // The new level must lift the refusal to pick that held during the exit.
    WaitUntilSeated(shop, 0);
    Pick(shop, 0);
    EXPECT_TRUE(IsServingTheBench());
}

TEST(VendingBench, NothingIsStuckAfterARestartOrATripToTheMenuAtAnyMoment) {
    // Used twice: to reach some of the moments below, and after the restart or the trip to prove
    // that a customer can still be served.
    const auto serve = [](Shop& shop) {
        WaitUntilSeated(shop, 0);
        shop.WaitUntil([] { return Bench().HasSeatReadyForL7Tutorial(); }, 12s);  // not the one who is leaving
        Pick(shop, 0);
        shop.Serve();
    };
    const std::pair<const char*, Shop::Setup> moments[] = {
        {"paying", [](Shop& shop) { shop.WaitUntil([&] { return shop.IsShown("MachineGlow"); }); }},
        {"heart in flight",
         [&](Shop& shop) {
             serve(shop);
             shop.WaitUntil([&] { return shop.TryFind("FlyingHeart"); });
         }},
        {"leaving",
         [&](Shop& shop) {
             serve(shop);
             shop.WaitUntil([] { return !IsSeated(0); });
         }},
        {"level's end",
         [](Shop& shop) {
             WaitUntilSeated(shop, 0);
             shop.Flow().GiveCandy(9);
             shop.Wait(0.5s);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        for (const bool restart : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, restart {}", moment, restart));
            Shop shop = Shop::AtLevel(20);
            reach(shop);
            if (restart) {
                shop.Flow().RestartCurrentLevel();
            } else {
                shop.LeaveForMenu();
                shop.EnterPlay();
            }
            EXPECT_FALSE(shop.TryFind("FlyingHeart"));
            EXPECT_FALSE(shop.TryFind("MachineGlow"));
            // Read only now, because the way back into play may itself have changed the count. The
            // serve must then add exactly one.
            const int hearts = shop.Hearts();
            serve(shop);
            shop.WaitUntil([&] { return shop.Hearts() == hearts + 1; }, 5s);
        }
    }
}

TEST(VendingBench, AtRestNoBubbleHidesAnotherOrAFaceOrAControl) {
    Shop shop = Shop::AtLevel(60);
    WaitUntilSeated(shop, 1);
    const auto expectApart = [&](const Node& bubble, const Node& other) {
        // Positive on both axes only when the rectangles overlap. Spans of 0 to 10 and 8 to 20
        // give 10 - 8 = 2, and a gap gives a negative number.
        const Vec2 overlap = glm::min(bubble.WorldRect().max, other.WorldRect().max) -
                             glm::max(bubble.WorldRect().min, other.WorldRect().min);
        // The smaller overlap decides, so neighbours that merely share a row pass, and up to 2
        // units of touching are allowed. A bubble's own parts lie inside it and are left out.
        EXPECT_TRUE(other.IsSelfOrDescendantOf(bubble) || std::min(overlap.x, overlap.y) <= 2)
            << shop.PathOf(bubble) << " over " << shop.PathOf(other);
    };
    for (const auto& bubble : Scene::FindAll<UI::OrderBubbleView>()) {
        for (const char* area : {"GameScreen/Shop", "GameScreen/Bench", "GameScreen/Queue", "GameScreen/Hud"}) {
            for (const auto& graphic : shop.Find(area).GetAllInChildren<Graphic>(Search::ActiveOnly)) {
                if (graphic->hitTarget) expectApart(bubble->GetNode(), graphic->GetNode());
            }
        }
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
