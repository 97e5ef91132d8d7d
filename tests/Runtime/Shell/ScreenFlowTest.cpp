/*
 * Drives a whole shop through title, loading, play, pause and menu with taps and stepped time,
 * then checks what is shown, stored and reported. Each test builds its own Shop, and Shop::The
 * reaches the controllers of the running game. The tests about returning customers copy the queue
 * with TheQueue, leave for the menu, enter play again and compare a second copy with the first.
 */
#include <gtest/gtest.h>

#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Customers/VendingCustomersController.h"
#include "Runtime/Shell/GameBootstrap.h"
#include "Runtime/Shell/GameSaveBridge.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

// The two minutes at the title would show up a timer or a save that runs too early. After the tap,
// 1.3 s must still be loading and 1.6 s must be play, so the change of screen has to fall between
// those moments.
TEST(ScreenFlow, NothingOfPlayRunsOrIsSavedBeforeTheShopIsShown) {
    Shop shop = Shop::AtTitle([](Shop& it) { it.StoreRecord({.currentLevel = 12, .heartsInCurrentLevel = 3}); });
    const PreferenceValues stored = shop.storage.stored;
    shop.PressEscape();
    shop.Wait(120s);
    shop.Tap("StartButton");
    // A second start during loading must add nothing: the counts of the click and of
    // game_start_from_menu both stay at 1.
    Shop::The<Runtime::GameBootstrap>().StartGame();
    shop.PressEscape();
    shop.GetApp().SetFocused(false);
    shop.Wait(1.3s);

    EXPECT_TRUE(shop.IsShown("LoadingScreen"));
    EXPECT_FALSE(shop.IsShown("MainScreen") || shop.IsShown("GameScreen"));
    EXPECT_EQ(shop.storage.stored.at("zarn_save"), stored.at("zarn_save"));
    EXPECT_EQ(std::count(shop.audio.started.begin(), shop.audio.started.end(), "button_click"), 1);

    shop.Wait(0.3s);
    EXPECT_TRUE(shop.IsShown("GameScreen"));
    EXPECT_FALSE(shop.IsShown("LoadingScreen") || shop.IsShown("PauseScreen"));
    EXPECT_EQ(shop.Hearts(), 3);
    EXPECT_EQ(shop.TimesReported("game_start_from_menu"), 1);
    EXPECT_EQ(shop.TimesReported("game_resume"), 1);
}

TEST(ScreenFlow, WithoutALoadingScreenPlayBeginsWithTheTap) {
    Shop shop = Shop::AtTitle();
    Shop::The<Runtime::GameBootstrap>().loadingScreenRoot = nullptr;
    shop.Tap("StartButton");
    EXPECT_TRUE(shop.IsShown("GameScreen"));
}

TEST(ScreenFlow, TheFirstCustomersBelongToTheSavedLevel) {
    Shop shop = Shop::AtLevel(60);
    EXPECT_GE(Shop::The<Runtime::QueueCustomersController>().Line().Size(), 3);
    EXPECT_NO_THROW(
        shop.WaitUntil([] { return Shop::The<Runtime::VendingCustomersController>().OccupiedCount() > 0; }));
}

struct Waiting {
    std::string characterId;
    Domain::TokenState token;
    Domain::OrderBubbleData bubble;
    int patience;
    Vec2 place;
};

// Copies each customer's state into plain values, in the order of the line, so the result stays as
// it was while the shop runs on or is left.
std::vector<Waiting> TheQueue() {
    std::vector<Waiting> queue;
    for (const auto& customer : Shop::The<Runtime::QueueCustomersController>().Line().Customers()) {
        queue.push_back({customer->characterId, customer->token, customer->bubble, customer->patience.PP(),
                         customer->GetNode().position});
    }
    return queue;
}

TEST(ScreenFlow, ATripToTheMenuFindsTheSameCustomersWithTheSameOrdersAndPatience) {
    Shop shop = Shop::AtLevel(40, 3);
    shop.WaitUntil([] { return Shop::IsShown("BenchSeat0/Receipt"); }, 12s);
    // Lets patience drain, since a meter that was still full could not show whether the trip had
    // refilled it. The ASSERT_LT below checks that it did drain.
    shop.Wait(10s);
    shop.Tap("BenchSeat0/SelectButton");  // its bubble begins to grow
    // This reference is read again after the trip, so the test also relies on the bubble's node
    // outliving the visit to the menu.
    const Node& bubble = shop.Find("BenchSeat0/OrderBubble/Content");
    const std::vector<Waiting> queue = TheQueue();
    const std::string benchCustomer = Shop::SpriteOf("BenchSeat0/Portrait");
    const Domain::OrderBubbleData served = Shop::Flow().ActiveOrderBubble();
    const int servedPatience = Shop::Flow().Patience().PP();
    ASSERT_LT(servedPatience, Shop::Flow().Patience().MaxPP());

    shop.LeaveForMenu();
    shop.EnterPlay();
    ASSERT_EQ(Shop::Level(), 40);
    EXPECT_EQ(Shop::Hearts(), 3);
    const std::vector<Waiting> after = TheQueue();
    ASSERT_EQ(after.size(), queue.size());
    for (std::size_t slot = 0; slot < queue.size(); ++slot) {
        SCOPED_TRACE(fmt::format("slot {}", slot));
        EXPECT_EQ(after[slot].characterId, queue[slot].characterId);
        EXPECT_EQ(after[slot].token, queue[slot].token);
        EXPECT_EQ(after[slot].bubble, queue[slot].bubble);
        EXPECT_LE(after[slot].patience, queue[slot].patience);
        // Patience may run on a little around the trip but must not be refilled: a customer left
        // at 80 may come back with 70 to 80.
        EXPECT_GE(after[slot].patience, queue[slot].patience - 10);
        EXPECT_EQ(after[slot].place, queue[slot].place);
    }
    EXPECT_EQ(Shop::SpriteOf("BenchSeat0/Portrait"), benchCustomer);
    EXPECT_EQ(Shop::Flow().ActiveCustomerSource(), Domain::CustomerSource::Vending);
    EXPECT_EQ(Shop::Flow().ActiveOrderBubble(), served);
    EXPECT_LE(Shop::Flow().Patience().PP(), servedPatience);
    EXPECT_FLOAT_EQ(bubble.scale, shop.Find("BenchSeat0/OrderBubble").Get<UI::OrderBubbleZoom>()->clickZoomScale);
}

TEST(ScreenFlow, ALevelBegunAfreshWhileAwayHasNewCustomers) {
    const struct {
        const char* way;
        std::function<void()> beginAfresh;
        int level;
    } ways[] = {
        {"restart", [] { Shop::Flow().RestartCurrentLevel(); }, 40},
        {"erase", [] { Shop::The<Runtime::GameSaveBridge>().EraseProgressAndRestart(nullptr); }, 1},
    };
    for (const auto& [way, beginAfresh, level] : ways) {
        SCOPED_TRACE(way);
        Shop shop = Shop::AtLevel(40, 3);
        shop.Wait(10s);
        const std::vector<Waiting> before = TheQueue();
        shop.LeaveForMenu();
        beginAfresh();
        shop.EnterPlay();
        const std::vector<Waiting> after = TheQueue();
        EXPECT_EQ(Shop::Level(), level);
        // Sizes are compared first because std::equal reads as many elements of before as after
        // holds. A queue of another length already counts as new; one of the same length needs at
        // least one different bubble.
        EXPECT_FALSE(after.size() == before.size() &&
                     std::equal(after.begin(), after.end(), before.begin(),
                                [](const Waiting& a, const Waiting& b) { return a.bubble == b.bubble; }));
        for (const auto& customer : Shop::The<Runtime::QueueCustomersController>().Line().Customers()) {
            // Each meter must be idle or still full; a partly drained one would suggest a customer
            // carried over from before the trip.
            EXPECT_TRUE(!customer->patience.IsActive() || customer->patience.PP() == customer->patience.MaxPP());
        }
    }
}

TEST(ScreenFlow, LeavingAtAnyMomentAndComingBackGivesAWorkingShop) {
    const auto serve = [](Shop& shop) { shop.TakeAnyOrder(), shop.Serve(); };
    // A heart that the serve earned, or cost, is earned or lost all the same.
    const struct {
        std::string_view during;
        std::function<void(Shop&)> begin;
        int hearts;
    } cases[] = {
        {"a walk to the bench", [](Shop&) {}, 2},
        {"a serve", serve, 3},
        {"a wrong cup", [](Shop& shop) { shop.TakeAnyOrder(), shop.ServeWrong(); }, 1},
    };
    for (const auto& [during, begin, hearts] : cases) {
        // Delays run 0, 0.7, 1.4 and so on to 4.9 s, eight for each case, so that the departure
        // falls at different points of the walk or the serve.
        for (Seconds delay = 0s; delay < 5s; delay += 0.7s) {
            SCOPED_TRACE(fmt::format("{} s into {}", delay.count(), during));
            Shop shop = Shop::AtLevel(60, 2);
            begin(shop);
            shop.Wait(delay);
            shop.LeaveForMenu();
            shop.EnterPlay();
            shop.Wait(4s);
            ASSERT_EQ(shop.Hearts(), hearts);
            ASSERT_EQ(shop.StoredRecord().heartsInCurrentLevel, hearts);
            ASSERT_FALSE(shop.Flow().IsBusy());
            ASSERT_TRUE(Shop::The<Runtime::VendingCustomersController>().HasSeatReadyForL7Tutorial());

            serve(shop);
            // One more serve shows that the shop still works: after the wrong cup, hearts go from
            // 1 to 2.
            shop.WaitUntil([&] { return shop.Hearts() == hearts + 1; }, 8s);
        }
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
