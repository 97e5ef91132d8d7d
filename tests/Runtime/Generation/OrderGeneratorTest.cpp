/*
 * Draws orders from the generator and checks them against the bubble, the level and the stored
 * marks. The fixture shares its tuning and pools with the generator, so a test changes them in
 * place and the next draw follows. Random choices are checked either as rules that must hold for
 * each draw or as shares of 2000 draws. Tutorial slots and the designers' list are fixed and are
 * compared directly.
 */
#include <gmock/gmock.h>

#include "Domain/OrderEvaluator.h"
#include "Runtime/Generation/BubbleWording.h"
#include "Runtime/Generation/GddHardcodedOrders.h"
#include "Runtime/Generation/OrderGenerator.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using namespace Domain;
using namespace Runtime;

struct Orders : testing::Test, HeadlessHost {
    Orders() { Start(); }

    // Until this is called there is no table, and the chances come from the tuning itself.
    void AssignTable() { tuning->bubbleProbabilityTable = std::make_shared<BubbleProbabilityTableSO>(); }

    std::shared_ptr<OrderGenerationConfigSO> tuning = std::make_shared<OrderGenerationConfigSO>();
    std::shared_ptr<ZarnConfigSO> pools = std::make_shared<ZarnConfigSO>();
    // Members are built in the order they are declared, so the tuning and the pools must stay
    // above the generator.
    OrderGenerator generator{tuning, pools};
};

TEST_F(Orders, EveryOrderOfEveryLevelCanBeMadeFromItsBubbleAndWordedInTheStringTable) {
    AssignTable();
    for (int draw = 0; draw < 1100; ++draw) {
        // Ten draws for each level from 1 to 110: draws 0 to 9 give level 1, and draws 1090 to
        // 1099 give level 110.
        const auto [order, bubble] = generator.GenerateWithRandomServiceType(1 + draw / 10);
        // The cup is filled from the bubble alone, as a player would have to do it. A bubble that
        // hides or mixes up part of its order therefore fails the perfect check.
        const CupAssemblyState cup{bubble.left.noodleId,     bubble.right.noodleId, bubble.left.seasoningId,
                                   bubble.right.seasoningId, bubble.wrapperId,      bubble.left.toppingId,
                                   bubble.right.toppingId};
        ASSERT_TRUE(OrderEvaluator::EvaluateOnCommit(order, cup, bubble.service).IsPerfect) << order.ToString();
        ASSERT_TRUE(!bubble.left.useSeasoningText || Localization::Find(bubble.left.seasoningText));
    }
}

TEST_F(Orders, TheChancesOfALevelComeFromItsRowOrElseFromTheTuning) {
    struct Shares {
        float toGo, wrapper, topping, twoToppings, worded, byEmotion;
    };
    // The rows with a table come last because AssignTable is not undone between them. The tuning
    // gives a second topping to 0.3 of the orders that have one, hence 0.35 * 0.3 = 0.105 of all
    // orders.
    const struct {
        bool table;
        int level;
        Shares expected;
    } cases[] = {
        {false, 6, {0, 0, 0, 0, 0, 0}},
        {false, 20, {0.3f, 0.4f, 0.35f, 0, 0, 0}},
        {false, 21, {0.3f, 0.4f, 0.35f, 0, 1, 0.125f}},
        {false, 26, {0.3f, 0.4f, 0.35f, 0.105f, 0.8f, 0.25f}},
        {false, 29, {0.3f, 0.4f, 0.35f, 0.105f, 1, 0.7f}},
        {false, 81, {0.3f, 0.4f, 0.35f, 0.105f, 1, 0.6f}},
        {true, 8, {0.3f, 0.4f, 0, 0, 0.5f, 0}},
        {true, 19, {0.3f, 0.6f, 0.8f, 0.3f, 0.67f, 0}},
        {true, 36, {0.3f, 0.8f, 0.95f, 0.4f, 0.95f, 0.5f}},
    };
    constexpr int Draws = 2000;
    for (const auto& it : cases) {
        SCOPED_TRACE(it.level);
        if (it.table) AssignTable();
        Shares seen{};
        for (int i = 0; i < Draws; ++i) {
            const auto [order, bubble] = generator.Generate(it.level);
            // A bool adds 1 or 0, so each field holds a count until it is divided by Draws.
            seen.toGo += order.ServiceType == ServiceType::SealGo;
            seen.wrapper += bubble.wrapperRequired;
            seen.topping += !order.RequiredToppings.empty();
            seen.twoToppings += order.RequiredToppings.size() == 2;
            seen.worded += bubble.right.useSeasoningText;
            seen.byEmotion += bubble.right.seasoningText.starts_with("emotion_");
        }
        for (const auto share : {&Shares::toGo, &Shares::wrapper, &Shares::topping, &Shares::twoToppings,
                                 &Shares::worded, &Shares::byEmotion}) {
            // An expected share of zero must be exact, since a single hit would mean that a
            // feature appears too early. Elsewhere 0.04 is more than three standard deviations,
            // which are at most about 0.011 for 2000 draws.
            EXPECT_NEAR(seen.*share / Draws, it.expected.*share, it.expected.*share == 0 ? 0 : 0.04f);
        }
    }
}

TEST_F(Orders, ACustomersServiceIsDrawnAtTheSameOddsBeforeAndAfterTheBenchOpens) {
    for (const int level : {1, 50}) {
        int toGo = 0;
        for (int i = 0; i < 2000; ++i) {
            toGo += generator.GenerateWithRandomServiceType(level).order.ServiceType == ServiceType::SealGo;
        }
        // 800 of 2000 is a chance of 0.4, with a standard deviation of about 22, so 80 leaves room
        // for chance but would expose the 0.3 that Generate uses without a table.
        EXPECT_NEAR(toGo, 800, 80) << level;
    }
}

TEST_F(Orders, OnlyALevelWithoutARowGetsTheTextLayout) {
    AssignTable();
    // 110 is the last level with a row, so 111 falls back to the layout for levels without one.
    const OrderBubbleData withRow = generator.Generate(110).bubble, withoutRow = generator.Generate(111).bubble;
    EXPECT_TRUE(withRow.noodleIconOnly);
    EXPECT_EQ(withoutRow.leftMode, HalfVisualMode::TextPlusText);
    EXPECT_FALSE(withoutRow.noodleIconOnly);
}

TEST_F(Orders, AnEmotionIsUsedOnlyOnTheLevelsThatTeachOrReviseIt) {
    // Each character stands for one seasoning in the order of the pool, so reordering the pool
    // changes these strings. At level 22, "..xx...." allows the third and fourth only.
    const std::pair<int, std::string> seasoningsByLevel[] = {{20, "........"}, {21, "xx......"}, {22, "..xx...."},
                                                             {23, "....xx.."}, {24, "......xx"}, {26, "xxxx...."},
                                                             {27, "....xxxx"}, {29, "xxxxxxxx"}};
    for (const auto& [level, expected] : seasoningsByLevel) {
        std::string allowed;
        for (const std::string& id : pools->seasonings) {
            allowed += BubbleWording::IsEmotionAllowedForLevel(id, level) ? 'x' : '.';
        }
        EXPECT_EQ(allowed, expected) << level;
    }
}

TEST_F(Orders, NoOrderRepeatsTheLastNorANoodlePairThreeTimes) {
    // With so few ids a repeat would come up often by chance, so 500 draws put the rule to a real
    // test.
    pools->noodles.resize(2);
    pools->seasonings.resize(3);
    Order previous;
    int run = 0, longestRun = 0;
    for (int i = 0; i < 500; ++i) {
        const Order order = generator.GenerateEatIn(1).order;
        ASSERT_NE(order, previous);
        // The pair is compared in order, so swapped noodles begin a new run.
        run = order.NoodleA == previous.NoodleA && order.NoodleB == previous.NoodleB ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
        previous = order;
    }
    // Equality also proves that a pair may come twice in a row, so the rule is not stricter than
    // intended.
    EXPECT_EQ(longestRun, 2);
}

TEST_F(Orders, TheFirstWrapperAndToppingAreGuaranteedOnceAndWaitForAPoolToDrawFrom) {
    // Without a random chance, any topping below must come from the guarantee.
    tuning->toppingChance = 0;
    // Showing the topping lesson and drawing at level 7 must not use up a guarantee, and neither
    // must a draw at level 8 while there is no wrapper to give.
    generator.TryGetTutorialSlot(10, 0);
    generator.Generate(7);
    const auto wrappers = std::exchange(pools->wrappers, {});
    generator.Generate(8);
    EXPECT_TRUE(storage.stored.empty());

    pools->wrappers = wrappers;
    const Order first = generator.Generate(26).order;
    EXPECT_FALSE(first.RequiredWrapper.empty());
    EXPECT_EQ(first.RequiredToppings.size(), 2u);
    // One mark for the wrapper and one for the topping. They are what keeps the next draw from
    // giving the topping again.
    EXPECT_EQ(storage.stored.size(), 2u);
    EXPECT_TRUE(generator.Generate(26).order.RequiredToppings.empty());
}

TEST_F(Orders, PoolsThatAreTooSmallLeaveIdsEmptyInsteadOfFailing) {
    *pools = {.noodles = {}, .seasonings = {"soy"}, .toppings = {"corn"}};
    // Only one order is possible here, so the rule against repeats has to give way instead of
    // searching forever.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(generator.GenerateEatIn(1).order, (Order{.SeasoningA = "soy"}));
    // The first topping order asks for two, but the pool holds one, and it is not used twice.
    EXPECT_THAT(generator.Generate(26).order.RequiredToppings, testing::ElementsAre("corn"));
    // A tutorial order names its own noodles and does not need the pool.
    EXPECT_EQ(generator.TryGetTutorialSlot(1, 0)->order->NoodleB, "noodle_ramen");
}

TEST_F(Orders, EachTutorialCustomerShowsItsLesson) {
    // value() throws when there is no slot, so a missing lesson fails the test at once.
    const auto slot = [&](int level, int index) { return generator.TryGetTutorialSlot(level, index).value(); };
    EXPECT_EQ(slot(1, 0).order->ServiceType, ServiceType::EatIn);
    EXPECT_EQ(slot(1, 1).bubble.service, ServiceType::SealGo);
    for (const TutorialSlot& candy : {slot(2, 0), slot(5, 1)}) {
        EXPECT_EQ(candy.tokenKind, TokenState::NoToken);
        EXPECT_FALSE(candy.order);
    }
    const TutorialSlot flavours = slot(4, 0);
    EXPECT_EQ(flavours.bubble.leftMode, HalfVisualMode::IconPlusText);
    EXPECT_EQ(flavours.bubble.right.seasoningText, flavours.order->SeasoningB + "_name");
    EXPECT_TRUE(slot(8, 0).bubble.wrapperRequired);
    EXPECT_EQ(slot(10, 0).order->RequiredToppings.size(), 1u);
    EXPECT_FALSE(generator.TryGetTutorialSlot(6, 0));
    EXPECT_FALSE(generator.TryGetTutorialSlot(3, 3));
    // Asking for slots does not count as generating an order.
    EXPECT_TRUE(generator.IsFirstOrder());
}

TEST(DesignerOrders, AnIndexWrapsAndASwappedEntryCarriesItsToppingAcross) {
    namespace List = GddHardcodedOrders;
    // The list has 36 entries, so 36 wraps to 0 and -1 to 35.
    EXPECT_EQ(List::Get(36), List::Get(0));
    EXPECT_EQ(List::Get(-1), List::Get(35));

    int cursor = 20;
    const OrderBubbleData bubble = List::GetNext(cursor).bubble;
    // The entry at the cursor is returned, and the cursor then moves on by one.
    EXPECT_EQ(cursor, 21);
    EXPECT_EQ(bubble.left, (NoodleSeasoningPair{Ids::Udon, Ids::Curry}));
    EXPECT_EQ(bubble.leftMode, HalfVisualMode::IconPlusIcon);
    EXPECT_EQ(bubble.right, (NoodleSeasoningPair{Ids::Ramen, Ids::Soy, Ids::FishCake, true, "Soy"}));

    // The mode alone does not say that the left half is worded: here its text flag stays off.
    EXPECT_EQ(List::GetBubbleData(31).leftMode, HalfVisualMode::IconPlusText);
    EXPECT_FALSE(List::GetBubbleData(31).left.useSeasoningText);
}

}  // namespace

}  // namespace Zarnel2::Testing
