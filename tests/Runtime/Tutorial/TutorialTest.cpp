/*
 * Plays the lessons as a new player would and checks which popup is up, what a tap does besides
 * closing it, and what is remembered and reported. Shop::Learning starts a level with its lesson
 * unseen, Read waits for a popup and checks its layout, and TutorialReports lists the steps found
 * in the recorded analytics. Popups on the first level come in a chain, so a test must pass the
 * earlier ones to see a later one. Seen marks are stored preferences and so outlast a relaunch.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Engine/Services/Localization.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "Support/Shop.h"

namespace Zarnel2::Testing {
namespace {

namespace Row = Runtime::TutorialRow;
using Runtime::L1Substep;
using Runtime::TutorialController;

// Gives the row of the popup that is up; the tests take 0 to mean that none is.
int Popup() {
    return Shop::The<UI::TutorialFocusMask>().ShownStep();
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 10
// and one beginning at x = 10 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Waits for the popup, whose text must be on the screen and clear of its subjects, whatever the screen's shape.
void Read(Shop& shop, int row, std::initializer_list<std::string_view> subjects) {
    SCOPED_TRACE(row);
    shop.WaitUntil([row] { return Popup() == row; });
    // A tall shape, then a wide one. StageSize comes last so that the taps which follow Read are
    // made at that size.
    for (const Vec2 pixels : {Vec2{1080, 2400}, Vec2{1920, 1080}, StageSize}) {
        shop.GetApp().Resize({pixels});
        shop.Wait(0.2s);
        const Rect text = shop.Find("TutorialText").WorldRect(), screen = Canvas::GetViewport().Visible();
        EXPECT_TRUE(screen.Contains(text.min) && screen.Contains(text.max));
        for (const auto subject : subjects) EXPECT_FALSE(Overlap(text, shop.Find(subject).WorldRect())) << subject;
    }
}

/// The steps and the sub-steps of the first level that were reported, in order.
std::vector<std::string> TutorialReports(const Shop& shop) {
    std::vector<std::string> reports;
    for (const std::string& line : shop.analytics.lines) {
        const auto report = nlohmann::json::parse(line);
        // A step's number is turned into text, so step 1 is listed as "1" beside sub-steps such as
        // "l1_noodle". Lines with another event, or none, are passed over.
        if (report.value("event", "") == "tutorial_step_complete") {
            reports.push_back(std::to_string(report["params"]["step_id"].get<int>()));
        } else if (report.value("event", "") == "tutorial_l1_substep_complete") {
            reports.push_back(report["params"]["substep_id"]);
        }
    }
    return reports;
}

constexpr std::string_view FrontOrder = "QueueSlot0/OrderBubble/Content";
constexpr Vec2 Wall{0, 500};

// Needs a first-level shop with no order taken. The first tap takes the order and brings up the
// popup about the two sides, and the tap on the wall closes that one, which lets the noodle popup
// follow.
void ReachTheNoodles(Shop& shop) {
    shop.Tap("QueueSlot0");
    shop.TapAt(Wall);
    shop.WaitUntil([] { return Popup() == Row::Noodle; });
}

TEST(Tutorial, ANewPlayerCanDoWhatEachOfTheFirstSixPopupsSays) {
    Shop shop = Shop::Learning(1);
    Read(shop, Row::TapCustomer, {"QueueSlot0", FrontOrder});
    shop.Tap("QueueSlot0");
    Read(shop, Row::TwoSides, {"Cup", FrontOrder});
    shop.TapAt(Wall);

    const Domain::Order order = shop.TakenOrder();
    Read(shop, Row::Noodle, {"Cup", "NoodleTray", FrontOrder});
    shop.Drag(order.NoodleA, "CupLeft");
    // One noodle is not enough to end the lesson; filling the second half brings on the next
    // popup.
    EXPECT_EQ(Popup(), Row::Noodle);
    shop.Drag(order.NoodleB, "CupRight");
    Read(shop, Row::Season, {"Cup", "SeasoningTray", FrontOrder});
    shop.Drag(order.SeasoningA, "CupLeft");
    shop.Drag(order.SeasoningB, "CupRight");
    Read(shop, Row::Serve, {"ServeButtons", FrontOrder});
    shop.Tap("EatInButton");
    EXPECT_TRUE(shop.Flow().IsBusy());
    EXPECT_EQ(Popup(), 0);

    // TakenOrder is satisfied by any active order, so the old one must be gone before the next
    // customer is taken.
    shop.WaitUntil([&] { return !shop.Flow().ActiveOrder(); });
    shop.TakeAnyOrder();
    Read(shop, Row::Flex, {"Cup", FrontOrder});
    shop.TapAt(Wall);
    EXPECT_TRUE(TutorialController::HasL1Complete());
    // Every mark is reported, seen before or not: the tap that closes the first popup and each customer chosen on this
    // level mark step 1, and a popup that the cup ends is marked once by its closing and once by the cup.
    EXPECT_THAT(TutorialReports(shop), testing::ElementsAre("1", "1", "l1_two_sides", "l1_noodle", "l1_noodle",
                                                            "l1_season", "l1_season", "l1_serve", "1", "l1_flex"));

    // Launch builds a new App over the same stored preferences, so the marks made above must keep
    // the lessons away.
    shop.Launch();
    shop.EnterPlay();
    shop.TakeAnyOrder();
    EXPECT_EQ(Popup(), 0);
}

TEST(Tutorial, TheCandyTrayTakesTheFirstTap) {
    Shop shop = Shop::Learning(2);
    Read(shop, Row::Candy, {"CandyTray", "QueueSlot0"});
    shop.Tap("CandyTray");
    EXPECT_EQ(Popup(), 0);
    EXPECT_TRUE(shop.IsShown("FlyingCandy"));
}

TEST(Tutorial, TheTapThatClosesALessonOnWordsAlsoTakesTheOrder) {
    for (const auto& [level, row] : {std::pair{4, Row::Flavor}, {5, Row::Mix}}) {
        Shop shop = Shop::Learning(level);
        Read(shop, row, {"QueueSlot0", FrontOrder});
        shop.Tap(FrontOrder);
        EXPECT_EQ(Popup(), 0);
        EXPECT_TRUE(shop.Flow().ActiveOrder());
        EXPECT_TRUE(TutorialController::HasSeenStep(level));
    }
}

TEST(Tutorial, TheBenchLessonHindersNoOrderAndEndsWhenTheBenchIsAttendedTo) {
    Shop shop = Shop::Learning(7);
    Read(shop, Row::Bench, {"BenchSeat0", "BenchSeat0/OrderBubble/Content"});
    // The queue's order is assembled and ready to commit while the bench popup stays up, so the
    // popup must neither take these touches nor close on them. Turning to the bench is what ends
    // it.
    shop.TakeAnyOrder();
    shop.Assemble(shop.TakenOrder());
    EXPECT_TRUE(shop.Flow().CanCommit());
    EXPECT_EQ(Popup(), Row::Bench);
    shop.Tap("BenchSeat0/OrderBubble");
    EXPECT_EQ(shop.Flow().ActiveCustomerSource(), Domain::CustomerSource::Vending);
    EXPECT_EQ(Popup(), 0);
}

TEST(Tutorial, TheWrapperAndToppingLessonsStayUntilTheThingIsOnTheCup) {
    {
        Shop shop = Shop::Learning(8);
        shop.Tap("QueueSlot0");
        Read(shop, Row::Wrapper, {"Cup", "WrapperTray", FrontOrder});
        shop.Drag(shop.TakenOrder().RequiredWrapper, "CupLeft");
        EXPECT_EQ(Popup(), 0);
    }
    Shop shop = Shop::Learning(10);
    shop.Tap("QueueSlot0");
    Domain::Order plain = shop.TakenOrder();
    // Takes the toppings out of the copy, so that Assemble fills the cup with all but the topping
    // under test. The order must have at least one, since front is taken of the list.
    const std::string topping = std::exchange(plain.RequiredToppings, {}).front();
    shop.Assemble(plain);
    Read(shop, Row::Topping, {"Cup", "ToppingTray", FrontOrder});
    shop.Drag(topping, "CupRight");
    EXPECT_EQ(Popup(), 0);
}

TEST(Tutorial, ATapWithinOneFrameDoesNotCloseThePopupThatItBringsUp) {
    Shop shop = Shop::Learning(1);
    shop.QuickTap("QueueSlot0");
    shop.Wait(0.5s);
    EXPECT_EQ(Popup(), Row::TwoSides);
}

TEST(Tutorial, NobodyIsToldToSeasonACupWithoutNoodles) {
    Shop shop = Shop::Learning(1);
    ReachTheNoodles(shop);
    // This tap closes the noodle popup with the cup still empty, so the seasoning popup must hold
    // back until both halves have noodles.
    shop.Tap("Cup");
    shop.Wait(0.5s);
    EXPECT_EQ(Popup(), 0);
    shop.Drag("noodle_udon", "CupLeft");
    shop.Drag("noodle_udon", "CupRight");
    EXPECT_EQ(Popup(), Row::Season);
}

/// A lesson about an order, the report that it was learned, and how to bring it up on a first order or a later one.
struct OrderLesson {
    int level;
    int row;
    std::string report;
    // On the first level, a first order must get past the popup about the two sides; by a later
    // order that one has been seen.
    std::function<void(Shop&, bool first)> bringUp;
};

// Starts an order straight in the flow, so that its contents are fixed by the test and not by
// whoever is in the queue. The wrapper is required just when the order names one.
void StartOrder(Shop& shop, const Domain::Order& order) {
    shop.Flow().StartOrderFromQueue(order, {.wrapperRequired = !order.RequiredWrapper.empty()}, true, -1, 0);
}

const Domain::Order ToppedOrder{.NoodleA = "noodle_udon",
                                .NoodleB = "noodle_ramen",
                                .SeasoningA = "season_curry",
                                .SeasoningB = "season_soy",
                                .RequiredToppings = {"top_seaweed"}};

TEST(Tutorial, ALessonThatAnOrderEndsIsNotLearnedAndComesAgainWithTheNextOrder) {
    const OrderLesson lessons[] = {
        {1, Row::Noodle, "l1_noodle",
         [](Shop& shop, bool first) { first ? ReachTheNoodles(shop) : shop.TakeAnyOrder(); }},
        {1, Row::Serve, "l1_serve",
         [](Shop& shop, bool first) {
             first ? ReachTheNoodles(shop) : shop.TakeAnyOrder();
             shop.Assemble(shop.TakenOrder());
         }},
        {8, Row::Wrapper, "8", [](Shop& shop, bool) { StartOrder(shop, {.RequiredWrapper = "wrap_red_classic"}); }},
        {10, Row::Topping, "10",
         [](Shop& shop, bool) {
             StartOrder(shop, ToppedOrder);
             shop.Assemble({.NoodleA = ToppedOrder.NoodleA,
                            .NoodleB = ToppedOrder.NoodleB,
                            .SeasoningA = ToppedOrder.SeasoningA,
                            .SeasoningB = ToppedOrder.SeasoningB});
         }},
    };
    for (const OrderLesson& lesson : lessons) {
        SCOPED_TRACE(lesson.row);
        Shop shop = Shop::Learning(lesson.level);
        lesson.bringUp(shop, true);
        shop.Wait(0.2s);
        ASSERT_EQ(Popup(), lesson.row);

        shop.Flow().Patience().Penalize(1000);  // the customer gives up
        shop.WaitUntil([&] { return !shop.Flow().ActiveOrder(); });
        EXPECT_EQ(Popup(), 0) << "the trays are locked, and the next customer must be seen";
        shop.Wait(2s);  // while the next customer comes forward
        lesson.bringUp(shop, false);
        shop.Wait(0.2s);
        EXPECT_EQ(Popup(), lesson.row);
        EXPECT_THAT(TutorialReports(shop), testing::Not(testing::Contains(lesson.report)));
    }
}

// The popup about the two halves closes on any tap, so it hears every tap that is not taken from it.
TEST(Tutorial, TheScreensOverAPopupTakeTheirTapsHoweverLongTheFingerStays) {
    Shop shop = Shop::Learning(1);
    shop.Tap("QueueSlot0");
    // Takes any textured item in the last frame for the popup's dimming, so it holds as long as
    // nothing else on these screens is drawn with a Texture.
    const auto popupDims = [&] {
        return std::ranges::any_of(shop.Drawn().items, [](const DrawItem& item) {
            return std::holds_alternative<const Texture*>(item.content);
        });
    };
    const std::function<void(std::string_view)> taps[] = {[&](auto path) { shop.QuickTap(path); },
                                                          [&](auto path) { shop.LongTap(path, 0.5s); }};
    const std::vector<std::string_view> trips[] = {{"ResumeButton"},
                                                   {"HelpButton", "HelpScreen/BackButton", "ResumeButton"},
                                                   {"SettingsButton", "SettingsScreen/BackButton", "ResumeButton"},
                                                   {"CustomizeButton", "CustomizeScreen/BackButton", "ResumeButton"}};
    for (const auto& tap : taps) {
        for (const auto& trip : trips) {
            SCOPED_TRACE(trip.front());
            tap("PauseButton");
            shop.Wait(0.5s);
            EXPECT_FALSE(popupDims()) << "the pause screen dims already";
            for (const std::string_view button : trip) tap(button);
            shop.Wait(0.5s);
            EXPECT_EQ(Popup(), Row::TwoSides);
            EXPECT_TRUE(popupDims());
        }
    }
    // Had one of the screens let a tap through, the popup would have closed and been marked as
    // seen. The tap on the wall then shows that it was still listening.
    EXPECT_FALSE(TutorialController::HasSeenL1(L1Substep::TwoSides));
    shop.TapAt(Wall);
    EXPECT_TRUE(TutorialController::HasSeenL1(L1Substep::TwoSides));
}

TEST(Tutorial, AnOpenPopupFollowsAChangeOfLanguage) {
    Shop shop = Shop::Learning(1);
    // The popup from the start of the level is still open under these screens, so its text must
    // change in place to the Japanese entry.
    shop.TapEach({"PauseButton", "SettingsButton", "LanguageButton", "Language_ja"});
    EXPECT_EQ(shop.TextOf("TutorialText"), Localization::FindLocale("ja")->texts.at("teaching_level_1_tap_customer"));
}

// What was learned stays learned, and is not reported again. The popup that was open comes back, with an order if it is
// about one.
TEST(Tutorial, AMenuTripInTheMiddleOfTheFirstLessonGoesOnWhereItLeftOff) {
    const std::pair<int, std::function<void(Shop&)>> departures[] = {
        {Row::TapCustomer, [](Shop&) {}},
        {Row::TwoSides, [](Shop& shop) { shop.Tap("QueueSlot0"); }},
        {Row::Noodle, ReachTheNoodles},
    };
    for (const auto& [row, reach] : departures) {
        SCOPED_TRACE(row);
        Shop shop = Shop::Learning(1);
        reach(shop);
        shop.WaitUntil([row] { return Popup() == row; });
        std::vector<std::string> reports = TutorialReports(shop);

        shop.LeaveForMenu();
        shop.EnterPlay();
        // The first popup needs no order. The others can return with an order that outlasted the
        // trip; if it did not, a new one is taken, which adds one "1" to the expected reports.
        if (row != Row::TapCustomer && !shop.Flow().ActiveOrder()) {
            shop.TakeAnyOrder();
            reports.emplace_back("1");  // as for every customer chosen on this level
        }
        shop.Wait(0.2s);
        EXPECT_EQ(Popup(), row);
        EXPECT_EQ(TutorialReports(shop), reports);
    }
}

TEST(Tutorial, APopupThatAnOrderBroughtComesBackIfTheOrderOutlastsATrip) {
    Shop shop = Shop::Learning(1);
    shop.Tap("QueueSlot0");
    ASSERT_EQ(Popup(), Row::TwoSides);
    auto& tutorial = shop.The<TutorialController>();
    // Switching the controller off and on leaves the flow's order active, which a menu trip may
    // not do. One frame after each switch must be enough for the popup to go and to return.
    tutorial.SetEnabled(false);
    shop.Step();
    EXPECT_EQ(Popup(), 0);
    tutorial.SetEnabled(true);
    shop.Step();
    EXPECT_EQ(Popup(), Row::TwoSides);
}

TEST(Tutorial, AnEraseDoesNotStoreTheOpenPopupsStepAgain) {
    Shop shop = Shop::Learning(2);
    ASSERT_EQ(Popup(), Row::Candy);
    // The candy popup is open when progress is erased. Its closing must not mark step 2 as seen,
    // or the mark would land in the fresh progress.
    shop.TapEach({"PauseButton", "SettingsButton", "EraseButton", "EraseConfirmButton"});
    shop.Wait(0.5s);
    EXPECT_FALSE(TutorialController::HasSeenStep(2));
    EXPECT_FALSE(shop.IsShown("TutorialOverlay")) << "the first popup is refused until play resumes";
    shop.Tap("ResumeButton");
    shop.Wait(0.5s);
    EXPECT_EQ(Popup(), Row::TapCustomer);
}

TEST(Tutorial, PassingTheFirstLevelUntaughtSilencesItWithOneWrite) {
    // The setup runs after the marks are stored, so it can take away step 1 alone while level 3 is
    // already reached.
    Shop shop = Shop::AtLevel(3, 0, [](Shop& it) { it.storage.stored.erase("zarn_tutorial_step_1"); });
    EXPECT_TRUE(shop.storage.stored.contains("zarn_tutorial_l1_skipped"));
    Preferences::SetInt("unsaved", 1);  // any further save would store this
    shop.Wait(0.5s);
    EXPECT_FALSE(shop.storage.stored.contains("unsaved"));

    shop.Flow().RestartToLevel(1, "test");
    shop.Wait(0.5s);
    EXPECT_EQ(Popup(), 0);
}

}  // namespace
}  // namespace Zarnel2::Testing
