/*
 * Checks the verdict that the evaluator gives on a finished cup: its message, its reason and the
 * text meant for each topping slot. Both tests run a table of cups through the same call, starting
 * from one plain order and adding to a copy of it only what the table is about. The rows are
 * cumulative, so a cup with several mistakes shows which of them is reported first.
 */
#include <gmock/gmock.h>

#include "Domain/OrderEvaluator.h"

namespace Zarnel2::Testing {
namespace {

using namespace Domain;

const Order Plain{ServiceType::EatIn, "ramen", "udon", "spicy", "curry"};

// A faulty row also breaks rules that are checked later, which is what proves the order. The
// fourth cup has two ramen, two soy, no wrapper and an unrequested corn, yet only its noodles are
// named.
TEST(OrderEvaluator, TheFirstFaultDecidesAndEitherPairMayBeSwapped) {
    Order order = Plain;
    order.RequiredWrapper = "red";
    const struct {
        CupAssemblyState cup;
        std::string message;
        WrongReason reason;
    } cases[] = {
        {{"ramen", "udon", "spicy", "curry", "red"}, "Perfect!", WrongReason::None},
        {{"udon", "ramen", "spicy", "curry", "red"}, "Perfect!", WrongReason::None},
        {{"ramen", "udon", "curry", "spicy", "red"}, "Perfect!", WrongReason::None},
        {{"ramen", "ramen", "soy", "soy", "", "corn"}, "Wrong noodles pair", WrongReason::WrongNoodle},
        {{"ramen", "udon", "curry", "curry"},
         "Seasonings cannot be the same on both sides",
         WrongReason::WrongSeasoning},
        {{"ramen", "udon", "spicy", "", "", "corn"}, "Wrong seasonings pair", WrongReason::WrongSeasoning},
        {{"ramen", "udon", "spicy", "curry", "", "", "corn"}, "Toppings not requested", WrongReason::WrongTopping},
        {{"ramen", "udon", "spicy", "curry", "green"}, "Wrong or missing wrapper", WrongReason::WrapperNotSelected},
    };
    for (const auto& [cup, message, reason] : cases) {
        const EvalResult result = OrderEvaluator::EvaluateOnCommit(order, cup, ServiceType::EatIn);
        EXPECT_EQ(result.Message, message);
        EXPECT_EQ(result.Reason, reason) << message;
        EXPECT_EQ(result.IsPerfect, reason == WrongReason::None) << message;
        EXPECT_NE(result.IsWrong, result.IsPerfect) << message;
    }
    // The same red-wrapped cup is perfect for an order that asks for no wrapper, but wrong once it
    // is served by another service than the ordered one.
    EXPECT_TRUE(OrderEvaluator::EvaluateOnCommit(Plain, cases[0].cup, ServiceType::EatIn).IsPerfect)
        << "an extra wrapper";
    EXPECT_TRUE(OrderEvaluator::EvaluateOnCommit(Plain, cases[0].cup, ServiceType::SealGo).IsWrong);
    // An empty cup must not pass merely because it equals an empty order.
    EXPECT_EQ(OrderEvaluator::EvaluateOnCommit({}, {}, ServiceType::EatIn).Reason, WrongReason::WrongNoodle);
}

// Feedback goes to the slot that failed. With tofu and nori required, corn and nori leave slot 2
// matched, so slot 1 gets the unmatched tofu. Corn beside a matched tofu gets none, since nothing
// required is left over.
TEST(OrderEvaluator, AToppingMistakeNamesWhatEachSlotShouldHaveHeld) {
    const struct {
        std::vector<std::string> required;
        std::string slot1, slot2, message, feedback1, feedback2;
    } cases[] = {
        {{"tofu"}, "", "tofu", "Perfect!"},
        {{"tofu", "nori"}, "nori", "tofu", "Perfect!"},
        {{"tofu", "nori"}, "corn", "nori", "Wrong toppings selection", "tofu", ""},
        {{"tofu", "nori"}, "nori", "", "Wrong toppings count", "", "tofu"},
        {{"tofu", "nori"}, "", "", "Wrong toppings count", "tofu", "nori"},
        {{"tofu"}, "corn", "tofu", "Wrong toppings count", "", ""},
    };
    for (const auto& it : cases) {
        Order order = Plain;
        order.RequiredToppings = it.required;
        const CupAssemblyState cup{"ramen", "udon", "spicy", "curry", "", it.slot1, it.slot2};
        const EvalResult result = OrderEvaluator::EvaluateOnCommit(order, cup, ServiceType::EatIn);
        EXPECT_EQ(std::tie(result.Message, result.ToppingFeedbackSlot1, result.ToppingFeedbackSlot2),
                  std::tie(it.message, it.feedback1, it.feedback2));
    }
}

}  // namespace

}  // namespace Zarnel2::Testing
