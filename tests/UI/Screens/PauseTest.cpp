/*
 * Checks that a pause stops the shop's time and keeps touches from it, and that the cards opened
 * from the pause lead back to it. Time::Scale is the state these tests share with the game: 0
 * while frozen, 1 in play. The last test follows the sound setting from the toggle through the
 * storage into a second run.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/Audio.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

TEST(Pause, ItFreezesAndCoversTheShopUntilItIsClosed) {
    Shop shop = Shop::AtLevel(12, 2);
    shop.TakeAnyOrder();
    shop.Tap("PauseButton");
    const int patience = shop.Flow().Patience().PP();
    // Sending the app to the background and back must not thaw a game that the player has paused.
    // If it did, the minute of waiting below would use up patience.
    shop.GetApp().SetPaused(true);
    shop.GetApp().SetPaused(false);
    shop.Wait(60s);
    EXPECT_EQ(shop.Flow().Patience().PP(), patience);
    // The driver throws when a touch cannot reach its target, which is how the test sees that the
    // tray is covered.
    EXPECT_THROW(shop.Tap("CandyTray"), DriverError);

    shop.Tap("ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);
    shop.PressEscape();
    EXPECT_TRUE(shop.IsShown("PauseScreen"));
    shop.PressEscape();
    EXPECT_FALSE(shop.IsShown("PauseScreen"));
}

TEST(Pause, ComingBackToAGameThatIsFrozenWithoutAPauseThawsIt) {
    Shop shop = Shop::AtLevel(12);
    shop.GetApp().SetFocused(false);
    // The frozen time has no pause screen that could thaw it, so regaining focus has to do so.
    Time::SetScale(0);
    shop.GetApp().SetFocused(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Pause, EachCardOpensOverItAndLeadsBackToIt) {
    Shop shop = Shop::AtLevel(12);
    shop.Tap("PauseButton");
    for (const auto& [button, screen] : {std::pair{"HelpButton", "HelpScreen"}, {"SettingsButton", "SettingsScreen"}}) {
        shop.Tap(button);
        EXPECT_THROW(shop.Tap("ResumeButton"), DriverError);
        shop.Tap(fmt::format("{}/BackButton", screen));
        EXPECT_FALSE(shop.IsShown(screen));
        // Closing a card returns to the pause and not to play, so time still stands still.
        EXPECT_EQ(Time::Scale(), 0);
    }
    shop.TapEach({"SettingsButton", "SettingsScreen/LanguageButton", "LanguageScreen/BackButton"});
    // With the language card closed again, Escape leaves the settings card open.
    shop.PressEscape();
    EXPECT_TRUE(shop.IsShown("SettingsScreen"));
}

TEST(Pause, HoweverManyCardsAreOpenTheShopIsDimmedOnce) {
    Shop shop = Shop::AtLevel(12);
    // A dim is a plain colour drawn over the whole root. Two of them on top of each other would
    // darken the shop twice.
    const auto isDim = [](const DrawItem& item) {
        return std::holds_alternative<SolidDraw>(item.content) && item.rect.Size() == Scene::Root().size;
    };
    for (const char* button : {"PauseButton", "CustomizeButton", "CustomizeScreen/BackButton", "SettingsButton",
                               "EraseButton", "EraseCancelButton"}) {
        shop.Tap(button);
        EXPECT_EQ(std::count_if(shop.Drawn().items.begin(), shop.Drawn().items.end(), isDim), 1) << button;
    }
}

TEST(Settings, SoundOffIsStoredAndHoldsBeforeTheFirstFrameOfTheNextRun) {
    Shop shop = Shop::AtLevel(12);
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    shop.TapEach({"PauseButton", "SettingsButton"});
    EXPECT_EQ(shop.SpriteOf("SoundToggle/Icon"), "ui/icon_sound");
    shop.Tap("SoundToggle");
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    // The volume changes at once, but the knob needs a moment to slide to its place.
    shop.Wait(0.3s);
    EXPECT_EQ(shop.Find("Knob").position.x, -50);
    EXPECT_EQ(shop.SpriteOf("SoundToggle/Icon"), "ui/icon_sound_off");

    shop.Start(Game::ShippedScene());
    // No frame has been stepped since the start, so the stored setting must already hold here.
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    shop.EnterPlay();
    shop.Tap("PauseButton");
    shop.Tap("SettingsButton");
    EXPECT_EQ(shop.Find("Knob").position.x, -50);
    EXPECT_EQ(shop.SpriteOf("SoundToggle/Icon"), "ui/icon_sound_off");
    shop.Tap("SoundToggle");
    EXPECT_EQ(Audio::ListenerVolume(), 1);
    EXPECT_EQ(shop.SpriteOf("SoundToggle/Icon"), "ui/icon_sound");
}

}  // namespace
}  // namespace Zarnel2::Testing
