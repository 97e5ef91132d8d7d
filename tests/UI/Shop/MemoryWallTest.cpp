/*
 * Checks which levels bring a picture to the memory wall, how a new one is presented and hung, and
 * how the wall zooms. The first test uses the state alone, over a bare host. The others play a
 * shop and compare what the wall shows with what the state holds, also when an animation is cut
 * short.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/Build.h"
#include "Support/Shop.h"
#include "UI/Shop/MemoryWallView.h"
#include "UI/Shop/MemoryWallZoom.h"

namespace Zarnel2::Testing {
namespace {

using Domain::MemoryWallState;

// A slot counts once it shows its unlocked sprite, so a picture that is still being presented is
// not counted yet.
int PicturesOnTheWall() {
    const auto& slots = Shop::The<UI::MemoryWallView>().slots;
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Ref<UI::MemorySlotView>& slot) {
        return slot->slotImage->sprite == slot->unlockedSprite;
    }));
}

bool IsUnlocking() {
    return Shop::The<UI::MemoryWallView>().IsPlayingUnlockAnimation();
}

TEST(MemoryWall, OnlyANewHighestLevelCountsAndOnlyTheLastPictureItBringsIsPresented) {
    HeadlessHost host;
    host.Start();
    const std::pair<int, int> completions[] = {{8, -1},  {9, 0},  {9, -1}, {39, 3},
                                               {19, -1}, {59, 4}, {99, 7}, {110, -1}};
    // Each round loads a fresh state, so the highest level comes from the storage. The jump from 9
    // to 39 presents slot 3 alone, 19 is below the highest and brings nothing, and 110 is recorded
    // although it has no picture.
    for (const auto& [level, slot] : completions) {
        MemoryWallState state;
        state.Load();
        EXPECT_EQ(state.TryUnlock(level), slot) << level;
    }
    EXPECT_EQ(host.storage.stored, (PreferenceValues{{"memory_final_decoration", 1}, {"memory_highest_level", 110}}));
}

TEST(MemoryWall, TheLampAndTheBulbsComeWithLevels59And99) {
    // Each threshold is tried from both sides.
    for (const int highest : {58, 59, 98, 99}) {
        Shop shop = Shop::AtLevel(1, 0, [&](Shop& it) { it.storage.stored["memory_highest_level"] = highest; });
        EXPECT_EQ(shop.IsShown("DeskLamp"), highest >= 59);
        EXPECT_EQ(shop.IsShown("Bulbs"), highest == 99);
    }
}

TEST(MemoryWall, ANewPictureIsPresentedBeforeItIsHungAndTheWallRefusesTapsMeanwhile) {
    Shop shop = Shop::AtLevel(9);
    shop.Flow().DebugCompleteLevel();
    shop.Tap("MemoryWall");
    shop.Wait(0.6s);
    EXPECT_EQ(shop.Find("NewMemory").size, Vec2(550));
    EXPECT_EQ(PicturesOnTheWall(), 0);
    // The tap came while the picture was being presented, so the wall must not have grown.
    EXPECT_EQ(shop.Find("MemoryWall").scale, 1);

    shop.WaitUntil([] { return !IsUnlocking(); }, 1.3s);
    EXPECT_FALSE(shop.IsShown("NewMemory"));
    EXPECT_EQ(PicturesOnTheWall(), 1);
}

TEST(MemoryWall, AnUnlockThatIsCutShortLeavesTheWallTrueToItsState) {
    Shop shop = Shop::AtLevel(9);
    shop.Flow().DebugCompleteLevel();
    shop.LeaveForMenu();
    shop.EnterPlay();
    EXPECT_FALSE(IsUnlocking());
    EXPECT_FALSE(shop.IsShown("NewMemory"));
    EXPECT_EQ(PicturesOnTheWall(), 1);

    // A second unlock begins here and is cut short by erasing the game. The wait below outlasts
    // it, so an animation that went on regardless would hang a picture on the emptied wall.
    shop.Flow().DebugSetLevel(19);
    shop.Flow().DebugCompleteLevel();
    shop.TapEach({"PauseButton", "SettingsButton", "EraseButton", "EraseConfirmButton", "ResumeButton"});
    shop.Wait(2s);
    EXPECT_EQ(PicturesOnTheWall(), 0);
}

TEST(MemoryWall, ATapBringsItToTheMiddleAndAnotherPutsItBackExactly) {
    Shop shop = Shop::AtLevel(1);
    const Node& wall = shop.Find("MemoryWall");
    const Vec2 rest = wall.position;
    shop.Tap("MemoryWall");
    shop.Wait(2s);
    EXPECT_GT(wall.scale, 2);
    // The origin of the world is the middle of the screen.
    EXPECT_LT(glm::length(wall.WorldPosition()), 1);

    shop.Tap("MemoryWall");
    shop.Wait(2s);
    EXPECT_EQ(wall.scale, 1);
    // The comparison is exact, so that repeated zooms cannot make the wall drift.
    EXPECT_EQ(wall.position, rest);
    // The sorting order has to be empty again, as before the zoom, and not merely low.
    EXPECT_FALSE(wall.sortingOrder);
}

TEST(MemoryWall, AZoomWhoseContentIsGoneSwitchesItselfOff) {
    Shop shop = Shop::AtLevel(1);
    auto& zoom = shop.The<UI::MemoryWallZoom>();
    Node& content = AddNode(shop.Find("MemoryWall"), "Content");
    zoom.zoomContent = content;
    // The zoom still refers to the content when it is destroyed. The next tap has to notice this
    // and leave the wall as it is.
    content.Destroy();
    shop.Tap("MemoryWall");
    shop.Wait(0.5s);
    EXPECT_FALSE(zoom.IsLive());
    EXPECT_EQ(shop.Find("MemoryWall").scale, 1);
}

}  // namespace
}  // namespace Zarnel2::Testing
