/*
 * Plays the small interface animations on one image and samples scale, tint or sprite at exact
 * times. The steps are chosen to hit peaks, pauses, repeats and long frames.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/Build.h"
#include "Support/TouchDriver.h"
#include "UI/Effects/ButtonScaleFeedback.h"
#include "UI/Effects/SteamSheetAnim.h"
#include "UI/Effects/UIFlashPulse.h"
#include "UI/Effects/UITapFeedback.h"

namespace Zarnel2::Testing {
namespace {

class Effects : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        node = AddHitArea(Scene::Root(), "Thing", Centred().Sized(200, 200));
        // A resting scale other than 1 exposes an effect that returns to 1 or ignores the scale it
        // found.
        node->scale = 2;
        image = node->Get<Image>();
    }

    TouchDriver game;
    Ref<Node> node;
    Ref<Image> image;
};

TEST_F(Effects, APressSquashesAlongAParabolaAndHidingTheButtonLetsGo) {
    node->Add<UI::ButtonScaleFeedback>();
    game.Press({0, 0});
    // The press has already taken one frame, so this step ends exactly 0.045 s after it, at the
    // deepest squash: 2 * 0.94 = 1.88.
    game.Step(0.045f - HeadlessHost::FrameTime);
    EXPECT_NEAR(node->scale, 2 * 0.94f, 0.001f);
    node->SetActive(false);
    EXPECT_EQ(node->scale, 2);
}

TEST_F(Effects, ATapSwellsFromTheRestingScaleEvenInAPause) {
    node->Add<UI::UITapFeedback>();
    Time::SetScale(0);
    game.Tap("Thing");
    // The second tap arrives while the node is still swollen. Its swell must start from 2 and not
    // add up, so 2.2 stays the ceiling.
    game.Tap("Thing");
    EXPECT_GT(node->scale, 2);
    EXPECT_LE(node->scale, 2.2f);
    game.Wait(0.2s);
    EXPECT_EQ(node->scale, 2);
}

TEST_F(Effects, AFlashPeaksAfterASixthOfASecondAndHoldsThroughAPause) {
    node->Add<UI::UIFlashPulse>().Flash(image);
    game.Step(1.0f / 6);
    // Stops game time at the peak, where the tint and scale must hold for two seconds of frames.
    Time::SetScale(0);
    game.Wait(2s);
    EXPECT_NEAR(image->color.g, 0.25f, 0.001f);
    EXPECT_NEAR(node->scale, 2 * 1.15f, 0.001f);
    Time::SetScale(1);
    game.Wait(1s);
    EXPECT_EQ(image->color, Color::White());
}

TEST_F(Effects, SteamCatchesUpAfterALongFrameAndStartsOverWhenShownAgain) {
    const Sprite frames[5];
    auto& steam = node->Add<UI::SteamSheetAnim>();
    for (const Sprite& frame : frames) steam.frames.push_back(&frame);
    game.Step(0.2f);
    EXPECT_EQ(image->sprite, &frames[3]);
    // After 0.38 s in all the sequence has wrapped past its fifth frame, from index 3 round to
    // index 1.
    game.Step(0.18f);
    EXPECT_EQ(image->sprite, &frames[1]);
    steam.SetEnabled(false);
    steam.SetEnabled(true);
    EXPECT_EQ(image->sprite, &frames[0]);
}

}  // namespace
}  // namespace Zarnel2::Testing
