/*
 * Covers dragging ingredients from their trays to the cup: where a drop lands, what a refused one
 * does, and when a tray is open. The tests follow the ghost image under the finger in the drag
 * layer and compare the cup held by the flow. Several leave a finger down while the order ends,
 * the game pauses or a second finger arrives, since a drag must not outlive what it was started
 * for.
 */
#include "Support/Shop.h"
#include "UI/Counter/CounterFixture.h"

namespace Zarnel2::Testing {
namespace {

class Dragging : public CounterFixture {
protected:
    void PickUp(std::string_view id, Vec2 to, int finger = 0) {
        const Vec2 from = PointOn(id);
        Press(from, finger);
        // A short first move begins the drag near the tray before the jump to the target. The
        // finger stays down, so the caller must release or cancel it.
        MoveTo(from + Vec2{0, 20}, finger);
        MoveTo(to, finger);
    }

    static std::size_t Ghosts() { return Find("DragLayer").GetAllInChildren<Image>(Search::ActiveOnly).size(); }

    /// Whether it can be picked up, which its tint must agree with.
    bool IsAvailable(std::string_view id) {
        // Presses the centre without a reachability check, so a locked item yields false instead
        // of a DriverError.
        Press(CentreOf(id));
        MoveTo({0, 0});
        const bool lifted = Ghosts() == 1;
        // Cancelling puts the item back without a drop, and the wait lets the ghost go before the
        // tint is read.
        CancelTouch();
        Wait(0.2s);
        EXPECT_EQ(ImageOf(id).color.a, lifted ? 1 : 0.35f) << id;
        return lifted;
    }

    std::string OpenTrays() {
        std::string open;
        for (const char* id : {Ids::Instant, Ids::Mala, Ids::Seaweed, Ids::PinkCute}) {
            // Takes the first letter of the id, so "n--w" means that noodles and wrappers are open
            // while seasonings and toppings are locked.
            open += IsAvailable(id) ? *id : '-';
        }
        return open;
    }
};

TEST_F(Dragging, EveryKindLandsFromAnywhereOnOrJustOutsideItsHalf) {
    const Rect cup = Find("Cup").WorldRect();
    // The spots are fractions of the cup's rectangle, so values below 0 or above 1 lie outside it.
    // The right half uses the mirror image: -0.15 becomes 1.15.
    for (const Vec2 spot : {Vec2{0.49f, 0.5f}, {0.25f, 0.1f}, {-0.15f, 0.2f}, {0.2f, 1.2f}, {0.3f, -0.03f}}) {
        const Vec2 left = cup.PointAt(spot), right = cup.PointAt({1 - spot.x, spot.y});
        Take();
        // The order matters, because seasonings unlock after a noodle and toppings after the
        // seasonings.
        for (const auto& [id, to] : {std::pair{Ids::Ramen, left},
                                     {Ids::Udon, right},
                                     {Ids::Curry, left},
                                     {Ids::Soy, right},
                                     {Ids::Seaweed, left},
                                     {Ids::SweetCorn, right},
                                     {Ids::BlueClear, right}}) {
            DragBetween(PointOn(id), to);
            EXPECT_EQ(Ghosts(), 0u) << id;
        }
        EXPECT_EQ(flow->Cup(), (Domain::CupAssemblyState{Ids::Ramen, Ids::Udon, Ids::Curry, Ids::Soy, Ids::BlueClear,
                                                         Ids::Seaweed, Ids::SweetCorn}));
    }
}

TEST_F(Dragging, AFlickThatIsOverWithinOneSlowFrameStillLandsJustOutsideTheCup) {
    Take();
    Press(PointOn(Ids::Ramen));
    // No move comes between down and up, so the drop must work from the position of the release
    // alone.
    Release(Find("Cup").WorldRect().PointAt({0.2f, 1.2f}));
    EXPECT_EQ(flow->Cup().NoodleLeft, Ids::Ramen);
}

TEST_F(Dragging, ARefusedDropFliesBackEvenWhileTheGameIsPaused) {
    Take();
    Drag(Ids::Ramen, "CupLeft");
    const Domain::CupAssemblyState before = flow->Cup();

    // The first spot is a half with no noodle to season, and the second is away from the cup.
    for (const Vec2 spot : {CentreOf("CupRight"), Vec2{300, 500}}) {
        PickUp(Ids::Curry, spot);
        EXPECT_EQ(CentreOf("DragGhost"), spot);
        EXPECT_EQ(Shown("DragGhost"), Shown(Ids::Curry));
        // Game time is not started again, so the second round is also picked up during the pause.
        Time::SetScale(0);
        Release(spot);
        Wait(0.1s);
        EXPECT_LT(glm::distance(CentreOf("DragGhost"), CentreOf(Ids::Curry)), 25);
        Wait(0.05s);
        EXPECT_EQ(Ghosts(), 0u);
    }
    EXPECT_EQ(flow->Cup(), before);
}

TEST_F(Dragging, ASecondFingerTakesOverTheGhostAndBothDropsCount) {
    Take();
    PickUp(Ids::Ramen, CentreOf("CupLeft"), 0);
    PickUp(Ids::Udon, CentreOf("CupRight"), 1);
    EXPECT_EQ(Ghosts(), 1u);

    // The ghost already shows the second finger's udon, but the first finger still carries its
    // ramen.
    Release(CentreOf("CupLeft"), 0);
    EXPECT_EQ(Shown("DragGhost"), Shown(Ids::Udon));
    Release(CentreOf("CupRight"), 1);
    EXPECT_EQ(flow->Cup(), (Domain::CupAssemblyState{Ids::Ramen, Ids::Udon}));
    EXPECT_TRUE(IsAvailable(Ids::Ramen));
}

TEST_F(Dragging, AnItemInTheHandVanishesWhenTheOrderEnds) {
    Take();
    PickUp(Ids::Ramen, CentreOf("CupLeft"));
    flow->ClearActiveOrder();
    // No frame is stepped in between, so the ghost must go as part of ending the order.
    EXPECT_EQ(Ghosts(), 0u);
    Release(CentreOf("CupLeft"));
    Take();
    EXPECT_TRUE(IsAvailable(Ids::Ramen));
}

// The toppings lock as an order ends with one of them in the hand, and must stay locked for the next order until its
// seasonings are in.
TEST_F(Dragging, AToppingInTheHandAsTheOrderEndsIsLockedForTheNext) {
    Take();
    FillPlainCup();
    PickUp(Ids::Seaweed, CentreOf("CupLeft"));
    flow->ClearActiveOrder();
    Wait(0.1s);
    Release(CentreOf("CupLeft"));
    Take();
    Drag(Ids::Ramen, "CupLeft");
    Drag(Ids::Udon, "CupRight");
    // Both noodles are in but no seasoning, so the topping has to be locked still.
    EXPECT_FALSE(IsAvailable(Ids::Seaweed));
}

TEST_F(Dragging, TheTraysAndTheServeButtonsOpenAsTheCupFills) {
    EXPECT_EQ(OpenTrays(), "----");
    Take();
    EXPECT_EQ(OpenTrays(), "n--w");
    Drag(Ids::Ramen, "CupRight");
    // One noodle in either half is enough to open the seasonings.
    EXPECT_EQ(OpenTrays(), "ns-w");
    EXPECT_FALSE(Find("EatInButton").interactable);

    FillPlainCup();
    EXPECT_EQ(OpenTrays(), "nstw");
    EXPECT_FALSE(IsAvailable(Ids::Curry)) << "it is in the cup";
    EXPECT_TRUE(Find("SealGoButton").interactable);

    Tap("EatInButton");
    EXPECT_EQ(OpenTrays(), "----");
    EXPECT_FALSE(Find("SealGoButton").interactable);

    // Wrappers are locked at level 7 and open from level 8.
    for (const auto& [level, open] : {std::pair{7, "n---"}, {8, "n--w"}}) {
        flow->DebugSetLevel(level);
        Take();
        EXPECT_EQ(OpenTrays(), open);
    }
}

TEST(DraggingInTheShop, TheCupLeavesTheCustomerBehindItToBeTappedAndAPauseRefusesTheDrop) {
    Shop shop = Shop::AtLevel(1);
    const Rect cup = shop.Find("Cup").WorldRect();
    // Just past the cup's edge a tap goes to the customer, although a drop even further out still
    // lands in the cup.
    shop.TapAt(cup.PointAt({0.5f, 1.05f}));
    shop.WaitUntil([&] { return shop.Flow().CanUseIngredients(); }, 3s);

    const Vec2 pause = shop.PointOn("PauseButton");
    shop.Press(shop.PointOn(Ids::Ramen));
    shop.MoveTo(cup.Centre());
    // A second finger pauses the game while the first still holds the noodle over the cup.
    shop.Press(pause, 1);
    shop.Release(pause, 1);
    shop.Release(cup.Centre());
    shop.Wait(0.2s);
    EXPECT_FALSE(shop.Flow().HasAnyNoodlePlaced());
    EXPECT_FALSE(shop.TryFind("DragGhost"));
}

}  // namespace
}  // namespace Zarnel2::Testing
