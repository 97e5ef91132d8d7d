/*
 * Checks how the manager shows, hides and switches popups, and when it calls back. The fixture
 * starts an empty scene with one manager and one inactive popup that fills the screen. Each
 * callback adds a word to the story, so one string tells which callbacks ran and in what order.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/Build.h"
#include "Support/TouchDriver.h"
#include "UI/Screens/ScreenPopupManager.h"

namespace Zarnel2::Testing {
namespace {

class ScreenPopups : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        manager = Scene::Root().AddChild("Manager").Add<UI::ScreenPopupManager>();
        popup = AddHitArea(Scene::Root(), "Popup", Filling());
        popup->SetActive(false);
    }

    TouchDriver game;
    Ref<UI::ScreenPopupManager> manager;
    Ref<Node> popup;
    std::string story;
};

TEST_F(ScreenPopups, APopupTakesTouchesOnlyOnceItHasArrivedEvenInAPause) {
    Time::SetScale(0);
    manager->ShowPopup(popup, [&] { story += "shown"; });
    // A tenth of a second is halfway through the animation, and the 0.2 seconds after it are
    // enough to end it. Time is frozen, so the animation has to run on real time.
    game.Wait(0.1s);
    EXPECT_FALSE(game.ReachablePoint(*popup));

    game.Wait(0.2s);
    EXPECT_TRUE(game.ReachablePoint(*popup));
    EXPECT_EQ(popup->alpha, 1);
    EXPECT_EQ(story, "shown");
}

TEST_F(ScreenPopups, HidingHalfwayFadesFromThereAndDropsTheShowsCallback) {
    manager->ShowPopup(popup, [&] { story += "shown"; });
    game.Wait(0.1s);
    const float halfway = popup->alpha;
    manager->HidePopup(popup, [&] { story += "hidden"; });
    // The fade must go on from the alpha reached so far, since a jump to 1 would flash.
    EXPECT_LE(popup->alpha, halfway);

    game.Wait(0.3s);
    EXPECT_FALSE(popup->IsActiveSelf());
    // The scale is back at 1 although the show was cut short, so no half-grown popup is left
    // behind.
    EXPECT_EQ(popup->scale, 1);
    EXPECT_EQ(story, "hidden");
}

TEST_F(ScreenPopups, WithNothingToAnimateTheCallbackComesAtOnce) {
    manager->popupShowDuration = 0;
    // The popup is still inactive, so there is nothing to hide. The callback comes nevertheless,
    // as it does for a missing popup.
    manager->HidePopup(popup, [&] { story += "inactive "; });
    manager->ShowPopup(nullptr, [&] { story += "missing "; });
    manager->ShowPopup(popup, [&] { story += "instant"; });
    EXPECT_EQ(story, "inactive missing instant");
    EXPECT_EQ(popup->alpha, 1);
}

TEST_F(ScreenPopups, SwitchingLeavesOnlyTheChosenScreen) {
    Node& other = Scene::Root().AddChild("Other");
    // The list may hold the chosen screen itself and empty entries, and the chosen one must stay
    // on.
    manager->SwitchToScreen(popup, {other, popup, nullptr});
    EXPECT_TRUE(popup->IsActiveSelf());
    EXPECT_FALSE(other.IsActiveSelf());
}

}  // namespace
}  // namespace Zarnel2::Testing
