/*
 * Checks the dimming overlay that leaves a hole around a target: where the hole is, where text and
 * hand stand, and who gets the touches. The fixture builds a target and an overlay above it, with
 * a mask whose first step points at the target. Tests change that step through Row before they
 * open the popup, read the dimming from the texture's alpha and ask the canvas what a touch would
 * hit. The counter of closes tells how often the popup's action ran.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/Build.h"
#include "Support/TouchDriver.h"
#include "UI/Tutorial/TutorialFocusMask.h"

namespace Zarnel2::Testing {
namespace {

using UI::TutorialFocusMask;

class FocusMask : public testing::Test {
protected:
    void SetUp() override {
        game.Start([this](Node& root) {
            // The target spans -100 to 100 across and -350 to -250 upwards, which the numbers in
            // the tests build on.
            target = AddHitArea(root, "Target", Offset(0, -300).Sized(200, 100));
            Node& overlay = AddNode(root, "Overlay");
            overlay.sortingOrder = 50;
            overlay.Add<RawImage>().hitTarget = true;
            mask = overlay.Add<TutorialFocusMask>();
            mask->messageText = AddLabel(overlay, "Message", {}, {}, Centred().Sized(600, 100));
            mask->handPointer = AddImage(overlay, "Hand", "ui/hand");
            mask->tutorialSteps[0].FocusTarget = UI::Always(*target);
        });
        game.Step();
    }

    void Open(int step = 1) {
        // Steps count from 1 but the rows from 0, so step 1 uses the row that Row returns. The
        // wait lets the popup fade in.
        mask->ShowWithContent(
            step, "first", "second", [this] { ++closes; }, true);
        game.Wait(0.3s);
    }
    int DimmingAt(Vec2 point) const {
        const Texture& texture = *mask->overlayImage->texture;
        // Points count from the middle of the screen and pixels from a corner, hence the half. In
        // a texture 288 wide, the point 0 falls on column 144.
        const glm::ivec2 pixel =
            (point / mask->GetNode().LocalRect().Size() + 0.5f) * Vec2{texture.Width(), texture.Height()};
        return texture.Pixels()[static_cast<std::size_t>(pixel.y * texture.Width() + pixel.x)].a;
    }
    UI::TutorialFocusStepSettings& Row() { return mask->tutorialSteps[0]; }

    TouchDriver game;
    Ref<Node> target;
    Ref<TutorialFocusMask> mask;
    int closes = 0;
};

TEST_F(FocusMask, CutsASoftHoleThatFollowsItsTargetAndTheScreen) {
    Open();
    EXPECT_EQ(mask->overlayImage->texture->Width(), 288);
    EXPECT_EQ(DimmingAt({120, -300}), 0);
    // The edge fades from clear at 120 to the full 191 at 150, so halfway it is about 96. The
    // texture is read by whole pixels, which needs some tolerance.
    EXPECT_NEAR(DimmingAt({135, -300}), 96, 10);
    EXPECT_EQ(DimmingAt({150, -300}), 191);

    target->position = {300, 400};
    game.GetApp().Resize({.pixels = {1920, 1080}});
    game.Step();
    EXPECT_EQ(mask->overlayImage->texture->Width(), 512);
    EXPECT_EQ(DimmingAt({300, 400}), 0);
    // The old place must be dimmed again once the hole has moved.
    EXPECT_EQ(DimmingAt({0, -300}), 191);

    mask->cutoutEdgeFeatherPixels = 0;
    mask->SetFocus(target, 0);
    // Without a feather each pixel is either 0 or 191, and both leave no remainder. The range
    // begins at the target's right edge, 300 + 100.
    for (float x = 400; x < 440; ++x) EXPECT_EQ(DimmingAt({x, 400}) % 191, 0);
}

TEST_F(FocusMask, StandsTheTextOnTheHandOrAboveTheHoleAndKeepsItOnScreen) {
    Open();
    EXPECT_EQ(mask->messageText->Text(), "first\nsecond");
    EXPECT_EQ(game.Find("Message").WorldPosition(), Vec2(0, -100));
    EXPECT_FALSE(game.IsShown("Hand"));

    Row().ShowHand = true;
    Open();
    // The 135 is the reach of the hole from the target's centre, the same at which the taps of the
    // next test find its edge. The hand stands 60 above that, at -105.
    EXPECT_EQ(game.Find("Hand").WorldPosition(), Vec2(0, -300 + 135 + 60));
    EXPECT_EQ(game.Find("Message").WorldRect().min.y, game.Find("Hand").WorldRect().max.y);

    // So close to the top the text would leave the screen above its target and has to be held
    // back.
    target->position = {500, 900};
    game.Step();
    EXPECT_TRUE(Canvas::GetViewport().Visible().Contains(game.Find("Message").WorldRect().max));
}

TEST_F(FocusMask, OnlyATapInTheHoleClosesItAndOnlyTheLastPopupsActionRunsOnce) {
    Open();
    // The second popup replaces the first, whose action must never run.
    Open();
    game.TapAt({136, -300});
    EXPECT_EQ(closes, 0);
    game.TapAt({135, -300});
    EXPECT_EQ(Canvas::HitTest({0, -300}), &mask->GetNode()) << "it blocks while it fades";
    game.Wait(0.3s);
    // The popup is already closed, so hiding it again must not run its action a second time.
    mask->Hide(true);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Canvas::HitTest({0, -300}), target.Get());
}

TEST_F(FocusMask, ALiftedTargetTakesTouchesUntilAnotherPopupComes) {
    Row().BringCupCanvasAboveOverlay = true;
    Open();
    EXPECT_EQ(Canvas::HitTest({0, -300}), target.Get());
    // The second step does not lift the target, so the overlay has to take back the touches that
    // the first one gave away.
    Open(2);
    EXPECT_EQ(Canvas::HitTest({0, -300}), &mask->GetNode());
    game.TapAt({500, 800});
    EXPECT_EQ(closes, 1) << "without a hole any tap closes it";
}

TEST_F(FocusMask, TextAloneNeitherDimsNorBlocksAndAnyTapClosesIt) {
    Row().PresentationMode = UI::TutorialStepPresentationMode::TextOnlyNoDimming;
    mask->ShowTextOnlyContent(
        1, "first", "", [this] { ++closes; }, target, false, true);
    game.Wait(0.3s);
    EXPECT_EQ(DimmingAt({400, 400}), 0);
    // The text stands 24 above the target's top edge, which is at -300 + 50 = -250.
    EXPECT_EQ(game.Find("Message").WorldPosition(), Vec2(0, -250 + 24));
    // The touch gets through to the target and closes the text as well.
    game.Tap("Target");
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Zarnel2::Testing
