/*
 * Follows what the cup shows while ingredients are dropped, poured, swapped, served or judged
 * wrong. The tests drive the counter by drags and taps, stop at chosen moments of an animation,
 * and read sprites, tints and poses from the scene. Many of them interrupt an animation, by a
 * pause, another drop or the end of the order, because the cup must still come to the right final
 * state.
 */
#include "UI/Counter/CounterFixture.h"

namespace Zarnel2::Testing {
namespace {

using Names = std::vector<std::string>;

class Cups : public CounterFixture {
protected:
    /// The layers that are tinted now.
    static Names Red() {
        Names red;
        for (const Ref<Image>& image : Find("Body").GetAllInChildren<Image>()) {
            const Node& node = image->GetNode();
            // White has a green of 1, so a value under 0.9 means a red tint. The parent's name
            // tells the halves apart, as in "LeftPart/Noodle".
            if (image->sprite && image->color.g < 0.9f) red.push_back(node.Parent()->name + '/' + node.name);
        }
        return red;
    }

    /// The place, scale, tilt and tint of all that is on the counter.
    static Names Poses() {
        Names poses;
        for (const Ref<Image>& image : Find("GameScreen").GetAllInChildren<Image>()) {
            const Transform pose = image->GetNode().ToWorld();
            // The x axis of the world transform carries both scale and tilt. Sprites and alpha are
            // left out, so two equal lists may still belong to cups with different contents.
            poses.push_back(fmt::format("{} {},{} {},{} {}", PathOf(image->GetNode()), pose.origin.x, pose.origin.y,
                                        pose.x.x, pose.x.y, image->color.g));
        }
        return poses;
    }
};

TEST_F(Cups, ASeasoningIsPouredFromItsPacketAndAChangeOfMindCutsThePourShort) {
    Take();
    Drag(Ids::Ramen, "CupRight");
    Drag(Ids::Curry, "CupRight");
    // One ding for each of the two drops.
    EXPECT_EQ(audio.started, Names(2, "ingredient_ding"));
    EXPECT_EQ(Shown("RightPart/Noodle"), "ingredients/noodle_ramen_right");
    EXPECT_EQ(Shown("RightPacket"), "ingredients/season_curry_torn");
    EXPECT_EQ(Find("RightPacket").rotation, -30);
    // The mound is still growing while the packet pours.
    EXPECT_LT(Find("RightPart/Seasoning").scale, 0.8f);

    // Soy replaces the curry in mid-pour: the packet must change at once, and after 0.3 s just the
    // soy mound may remain.
    Drag(Ids::Soy, "CupRight");
    EXPECT_EQ(Shown("RightPacket"), "ingredients/season_soy_torn");
    Wait(0.3s);
    EXPECT_EQ(Shown("RightPacket"), "");
    EXPECT_EQ(Shown("RightPart/Seasoning"), "ingredients/season_soy_mound");

    Drag(Ids::Mala, "CupRight");
    flow->ClearCup();
    // The joined string is empty only if all three layers are hidden, so nothing of the
    // interrupted pour may linger.
    EXPECT_EQ(Shown("RightPacket") + Shown("RightPart/Seasoning") + Shown("RightPart/Noodle"), "");
}

TEST_F(Cups, WithoutAPacketTheMoundBouncesOnGameTime) {
    // The empty configuration offers no packet, so the mound bounces instead.
    view->seasoningVisuals = std::make_shared<Runtime::SeasoningVisualConfigSO>();
    const Node& mound = Find("LeftPart/Seasoning");
    Take();
    Drag(Ids::Ramen, "CupLeft");
    Drag(Ids::Curry, "CupLeft");
    Drag(Ids::Soy, "CupLeft");
    // A second of frames passes with game time stopped, and the bounce must still be under way
    // afterwards.
    Time::SetScale(0);
    Wait(1s);
    EXPECT_GT(mound.scale, 1);
    Time::SetScale(1);
    Wait(0.3s);
    EXPECT_EQ(mound.scale, 1);
}

TEST_F(Cups, AnEatInCupTurnsToBrothAndSteamsAndWaitsOutAPause) {
    Take();
    FillPlainCup();
    Tap("EatInButton");
    // Long enough for the bowl to start scaling, but too short for the broth, so the pause catches
    // the sequence in the middle.
    Wait(0.3s);
    Time::SetScale(0);
    Wait(3s);
    EXPECT_EQ(Shown("LeftPart/Broth"), "");
    EXPECT_LT(Find("Bowl").scale, 1);

    Time::SetScale(1);
    WaitUntil([&] { return flow->BrothRevealed(); });
    // At the moment of the reveal the seasoning is already gone while the broth has barely begun
    // to fade in; 0.6 s later the soup highlight has settled at its own alpha of 0.2.
    EXPECT_EQ(Shown("LeftPart/Seasoning"), "");
    EXPECT_LT(Find("LeftPart/Broth").alpha, 0.2f);
    Wait(0.6s);
    EXPECT_EQ(Shown("RightPart/Broth"), "ingredients/season_soy_broth_right");
    EXPECT_FLOAT_EQ(Find("RightPart/SoupHighlight").alpha, 0.2f);
    EXPECT_TRUE(IsShown("LeftSteam/Wisps"));

    WaitUntil([&] { return flow->Hearts().Hearts() == 1; });
    flow->ClearActiveOrder();
    EXPECT_EQ(Shown("RightPart/Broth") + Shown("RightPart/SoupHighlight") + Shown("Wisps"), "");
}

TEST_F(Cups, ASealAndGoCupWearsItsWrapperAndGetsALid) {
    Domain::Order order = PlainOrder();
    order.ServiceType = Domain::ServiceType::SealGo;
    order.RequiredWrapper = Ids::PinkCute;
    order.RequiredToppings = {Ids::Seaweed};
    Take(order);
    FillPlainCup();
    Drag(Ids::Seaweed, "CupRight");
    // Dropping the same wrapper again switches its look: the icon, then the band, then the icon
    // again.
    for (const char* worn :
         {"ingredients/wrap_pink_cute_icon", "counter/cup_band", "ingredients/wrap_pink_cute_icon"}) {
        Drag(Ids::PinkCute, "CupLeft");
        EXPECT_EQ(Shown("Body/Wrapper"), worn);
    }
    // The seaweed was dropped on the right half, yet it shows on the left as well, since toppings
    // belong to the whole cup.
    EXPECT_EQ(Shown("LeftPart/Topping1"), "ingredients/top_seaweed_icon");

    Tap("SealGoButton");
    WaitUntil([&] { return IsShown("Body/Lid"); });
    // The lid takes the place of the broth for a cup to go.
    EXPECT_FALSE(flow->BrothRevealed());
    WaitUntil([&] { return flow->Hearts().Hearts() == 1; });
}

TEST_F(Cups, AWrongCupShowsItsFaultInRed) {
    // Each case changes the order and not the cup, so the same plain cup is wrong in one respect.
    // A single wrong noodle or seasoning reddens that layer in both halves.
    const std::pair<void (*)(Domain::Order&), Names> cases[] = {
        {[](Domain::Order& order) { order.NoodleA = Ids::Instant; }, {"LeftPart/Noodle", "RightPart/Noodle"}},
        {[](Domain::Order& order) { order.SeasoningB = Ids::Mala; }, {"LeftPart/Seasoning", "RightPart/Seasoning"}},
        {[](Domain::Order& order) { order.RequiredToppings = {Ids::Seaweed}; },
         {"LeftPart/Topping1", "RightPart/Topping1"}},
        {[](Domain::Order& order) { order.RequiredWrapper = Ids::PinkCute; }, {"Body/Wrapper"}}};
    for (const auto& [alter, red] : cases) {
        Domain::Order order = PlainOrder();
        alter(order);
        Take(order);
        FillPlainCup();
        Tap("EatInButton");
        // Stops inside the flash; the further second below lets it fade completely before the next
        // case.
        Wait(0.15s);
        EXPECT_EQ(Red(), red);
        Wait(1s);
        EXPECT_EQ(Red(), Names{});
    }
}

TEST_F(Cups, AToppingThatNobodyAskedForFlashesInPlaceOfAGhost) {
    Take();
    FillPlainCup();
    Drag(Ids::Seaweed, "CupLeft");
    Tap("EatInButton");
    Wait(0.15s);
    // The unwanted topping is itself in the cup, so its own layers flash, whereas a missing one
    // has to be drawn as a ghost.
    EXPECT_EQ(Red(), (Names{"LeftPart/Topping1", "RightPart/Topping1"}));
}

TEST_F(Cups, TheGhostGivesTheToppingsBackHoweverItEnds) {
    // The ghost may run out, be replaced by feedback with no topping or an unknown one, or be cut
    // off by hiding the cup.
    const std::function<void()> endings[] = {[&] { Wait(0.8s); }, [&] { view->PlayToppingWrongFeedback("", ""); },
                                             [&] { view->PlayToppingWrongFeedback("", "top_unknown"); },
                                             [&] {
                                                 Find("Cup").SetActive(false);
                                                 // Find sees active nodes alone, so the hidden cup is
                                                 // shown again through the view.
                                                 view->GetNode().SetActive(true);
                                             }};
    for (const auto& end : endings) {
        Take();
        FillPlainCup();
        view->PlayToppingWrongFeedback(Ids::Seaweed, "");
        Drag(Ids::SweetCorn, "CupLeft");
        // The corn is already in the cup, but the seaweed ghost occupies its slot until the ending
        // gives it back.
        EXPECT_EQ(Shown("RightPart/Topping1"), "ingredients/top_seaweed_icon");
        end();
        Step();
        EXPECT_EQ(Shown("RightPart/Topping1"), "ingredients/top_sweet_corn_icon");
        EXPECT_EQ(Red(), Names{});
    }
}

TEST_F(Cups, FranticHandsLeaveEverythingAtRest) {
    const Names atRest = Poses();
    Take();
    FillPlainCup();
    for (int round = 0; round < 3; ++round) {
        for (const char* id : {Ids::Instant, Ids::Ramen, Ids::Mala, Ids::Curry, Ids::Seaweed, Ids::FishCake,
                               Ids::PinkCute, Ids::BlueClear}) {
            Drag(id, "CupLeft");
        }
        TapEach({"SealGoButton", "CandyTray", "CupRight", "CupLeft", "SealGoButton", "CandyTray"});
    }
    // The second flash begins 0.15 s into the first. It must return to the true resting pose and
    // not to the one it interrupted.
    for (int flash = 0; flash < 2; ++flash) {
        flow->OnIrreversibleWrong.Raise(Domain::EvalResult::Wrong("", Domain::WrongReason::WrongNoodle));
        Wait(0.15s);
    }
    // Guards against a pass in which nothing had moved at all.
    EXPECT_NE(Poses(), atRest);
    Wait(1.2s);
    EXPECT_EQ(Poses(), atRest);
}

}  // namespace
}  // namespace Zarnel2::Testing
