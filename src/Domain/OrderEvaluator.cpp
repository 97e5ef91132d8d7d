/*
 * Compares a cup with its order in a chain of checks that returns at the first fault. Noodles and
 * seasonings go through the same pair test, while toppings are first counted and then looked up. A
 * topping fault also carries the corrections that ComputeToppingFeedbackIds works out for the two
 * slots. Nothing here keeps state or changes the order or the cup.
 */
#include "Domain/OrderEvaluator.h"

#include <algorithm>
#include <optional>

namespace Zarnel2::Domain::OrderEvaluator {
namespace {

bool PairMatches(std::string_view a1, std::string_view a2, std::string_view b1, std::string_view b2) {
    // An empty id on the order's side matches nothing, not even an equally empty cup.
    if (a1.empty() || a2.empty()) return false;
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

std::optional<std::string> FindToppingFault(const Order& order, const CupAssemblyState& cup) {
    const std::vector<std::string>& required = order.RequiredToppings;
    // Each test counts as 0 or 1, so the sum is the number of filled slots.
    const std::size_t chosen = !cup.ToppingSlot1.empty() + !cup.ToppingSlot2.empty();
    if (chosen != required.size()) return required.empty() ? "Toppings not requested" : "Wrong toppings count";
    for (const std::string& id : required) {
        // Either slot will do, so the same two toppings in the other order pass.
        if (id != cup.ToppingSlot1 && id != cup.ToppingSlot2) return "Wrong toppings selection";
    }
    return std::nullopt;
}

// Removes a single occurrence, so an id that is required twice can satisfy both slots, and one
// required once satisfies just one.
bool TakeOut(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (id.empty() || found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

EvalResult EvaluateOnCommit(const Order& order, const CupAssemblyState& cup, ServiceType commitType) {
    if (commitType != order.ServiceType) return EvalResult::Wrong("Wrong service type (EatIn vs SealGo)");
    if (!PairMatches(order.NoodleA, order.NoodleB, cup.NoodleLeft, cup.NoodleRight)) {
        return EvalResult::Wrong("Wrong noodles pair", WrongReason::WrongNoodle);
    }
    // Comes before the pair test so that a doubled seasoning gets its own message. Two empty sides
    // go on to the pair test, which rejects them.
    if (!cup.SeasoningLeft.empty() && cup.SeasoningLeft == cup.SeasoningRight) {
        return EvalResult::Wrong("Seasonings cannot be the same on both sides", WrongReason::WrongSeasoning);
    }
    if (!PairMatches(order.SeasoningA, order.SeasoningB, cup.SeasoningLeft, cup.SeasoningRight)) {
        return EvalResult::Wrong("Wrong seasonings pair", WrongReason::WrongSeasoning);
    }
    if (const std::optional<std::string> fault = FindToppingFault(order, cup)) {
        const auto [slot1, slot2] = ComputeToppingFeedbackIds(order, cup);
        return EvalResult::Wrong(*fault, WrongReason::WrongTopping, slot1, slot2);
    }
    // An order without a wrapper accepts whatever wrapper the cup has.
    if (!order.RequiredWrapper.empty() && cup.WrapperSelected != order.RequiredWrapper) {
        return EvalResult::Wrong("Wrong or missing wrapper", WrongReason::WrapperNotSelected);
    }
    return EvalResult::Perfect("Perfect!");
}

std::array<std::string, 2> ComputeToppingFeedbackIds(const Order& order, const CupAssemblyState& cup) {
    std::vector<std::string> needed = order.RequiredToppings;
    // Braces evaluate from left to right, so slot 1 claims its topping first. With a and b
    // required and a in both slots, slot 1 is right, slot 2 is not, and the feedback is an empty
    // id and then b.
    const std::array slotIsRight{TakeOut(needed, cup.ToppingSlot1), TakeOut(needed, cup.ToppingSlot2)};
    std::array<std::string, 2> feedback;
    auto next = needed.begin();
    for (std::size_t slot = 0; slot < feedback.size(); ++slot) {
        // What is still needed goes to the wrong slots in list order. A wrong slot gets an empty
        // id when nothing is left, as with a surplus topping.
        if (!slotIsRight[slot] && next != needed.end()) feedback[slot] = *next++;
    }
    return feedback;
}

}  // namespace Zarnel2::Domain::OrderEvaluator
