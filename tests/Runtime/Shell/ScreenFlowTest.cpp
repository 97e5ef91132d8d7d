#include <gtest/gtest.h>

#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Customers/VendingCustomersController.h"
#include "Runtime/Shell/GameBootstrap.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

TEST(ScreenFlow, NothingOfPlayRunsOrIsSavedBeforeTheShopIsShown) {
    Shop shop = Shop::AtTitle([](Shop& it) { it.StoreRecord({.currentLevel = 12, .heartsInCurrentLevel = 3}); });
    const PreferenceValues stored = shop.storage.stored;
    shop.PressEscape();
    shop.Wait(120s);
    shop.Tap("StartButton");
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

TEST(ScreenFlow, LeavingAtAnyMomentAndComingBackGivesAWorkingShop) {
    const auto serve = [](Shop& shop) { shop.TakeAnyOrder(), shop.Serve(); };
    const struct {
        std::string_view during;
        std::function<void(Shop&)> begin;
    } cases[] = {
        {"a walk to the bench", [](Shop&) {}},
        {"a serve", serve},
        {"a wrong cup", [](Shop& shop) { shop.TakeAnyOrder(), shop.ServeWrong(); }},
    };
    for (const auto& [during, begin] : cases) {
        for (Seconds delay = 0s; delay < 5s; delay += 0.7s) {
            SCOPED_TRACE(fmt::format("{} s into {}", delay.count(), during));
            Shop shop = Shop::AtLevel(60, 2);
            begin(shop);
            shop.Wait(delay);
            shop.LeaveForMenu();
            const int hearts = shop.StoredRecord().heartsInCurrentLevel;
            shop.EnterPlay();
            shop.Wait(4s);
            ASSERT_EQ(shop.Hearts(), hearts);
            ASSERT_FALSE(shop.Flow().IsBusy());
            ASSERT_TRUE(Shop::The<Runtime::VendingCustomersController>().HasSeatReadyForL7Tutorial());

            serve(shop);
            shop.WaitUntil([&] { return shop.Hearts() == hearts + 1; }, 8s);
        }
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
