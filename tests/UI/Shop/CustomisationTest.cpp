/*
 * Checks that the shop's look and name are stored, restored and shown properly. The tests go
 * through the screens as a player would, then compare the stored record with the sprites and the
 * shaped text of the sign.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/TextField.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

// The record is stored while the shop is being set up, so it takes the place of the level and
// hearts passed here.
Shop ShopWith(const Domain::GameSaveData& record) {
    return Shop::AtLevel(1, 0, [&](Shop& shop) { shop.StoreRecord(record); });
}

const Label& SignName() {
    return *Shop::The<TextField>().textLabel;
}

// Queued text is taken in by a later frame, hence the wait.
void Type(Shop& shop, const TextInput& input) {
    shop.GetApp().Queue(input);
    shop.Wait(0.1s);
}

TEST(Customisation, AChosenLookKeepsTheNameAndComesBackAfterARestart) {
    Shop shop = ShopWith({.currentLevel = 3, .heartsInCurrentLevel = 2, .shopName = "Slurp"});
    shop.TapEach({"PauseButton", "CustomizeButton", "FloorSlot2", "SignSlot4"});
    EXPECT_TRUE(shop.IsShown("SignSlot4/Highlight"));
    EXPECT_FALSE(shop.IsShown("SignSlot0/Highlight"));
    shop.Tap("CustomizeScreen/BackButton");
    shop.Tap("ResumeButton");

    shop.Launch();
    shop.EnterPlay();
    EXPECT_EQ(shop.SpriteOf("Shop/Floor"), "shop/floor_blossom");
    EXPECT_EQ(shop.SpriteOf("ShopSign"), "shop/sign_cat");
    EXPECT_EQ(SignName().Text(), "Slurp");
    EXPECT_NE(SignName().color, Color::White());
    EXPECT_EQ(shop.Hearts(), 2);
}

TEST(Customisation, StoredChoicesOutOfRangeShowTheNearestOne) {
    // The value -3 is below the first sign and shows that one. The largest int is past the last
    // floor and shows the fifth, whose slot is FloorSlot4.
    Shop shop = ShopWith({.signStyleIndex = -3, .floorTileIndex = 2147483647});
    EXPECT_EQ(shop.SpriteOf("ShopSign"), "shop/sign_lacquer");
    EXPECT_EQ(shop.SpriteOf("Shop/Floor"), "shop/floor_tatami");
    shop.Tap("PauseButton");
    shop.Tap("CustomizeButton");
    EXPECT_TRUE(shop.IsShown("FloorSlot4/Highlight"));
}

TEST(Customisation, ANameIsStoredAsTypedAndShownTrimmedFittedAndAsPlainText) {
    // The first name keeps its spaces in the record but is shown without them, the wide one
    // included, and its tags appear as plain characters. The second has 17 characters, of which 16
    // are kept.
    const std::array<std::string, 3> cases[] = {
        {" <b>Ramen</b>　", " <b>Ramen</b>　", "<b>Ramen</b>"},
        {"一二三四五六七八九十一二三四五六七", "一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二三四五六"},
        {" Noodlewick ", "", ""}};
    Shop shop = Shop::AtLevel(1);
    for (const auto& [typed, stored, shown] : cases) {
        shop.Tap("ShopSign");
        Type(shop, {.text = typed});
        // A tap away from the sign ends the typing, which stores the name.
        shop.TapAt({0, 0});
        shop.Step();
        EXPECT_EQ(shop.StoredRecord().shopName, stored);
        EXPECT_EQ(SignName().Shaped().block.runs.at(0).text, shown);
        EXPECT_LE(SignName().Shaped().size.x, SignName().GetNode().size.x);
    }
}

TEST(Customisation, ANameThatIsStillBeingTypedSurvivesAQuit) {
    Shop shop = Shop::AtLevel(1);
    shop.Tap("ShopSign");
    Type(shop, {.text = "Half"});
    // There is no tap elsewhere first, so quitting itself has to store the text typed so far.
    shop.Quit();
    EXPECT_EQ(shop.StoredRecord().shopName, "Half");
}

}  // namespace
}  // namespace Zarnel2::Testing
