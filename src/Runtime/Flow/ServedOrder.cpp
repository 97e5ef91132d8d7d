#include "Runtime/Flow/ServedOrder.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::CustomerSource;
using Domain::Order;
using Domain::OrderBubbleData;

bool AsksFor(const Order& order, ServedOrder::Ingredient kind, std::string_view id) {
    switch (kind) {
        case ServedOrder::Ingredient::Noodle: return id == order.NoodleA || id == order.NoodleB;
        case ServedOrder::Ingredient::Seasoning: return id == order.SeasoningA || id == order.SeasoningB;
        case ServedOrder::Ingredient::Topping: return order.RequiresTopping(id);
    }
    return false;
}

// The names are indexed by the enumerator's value, so they must keep the order of CustomerSource.
std::string_view NameOf(CustomerSource source) {
    constexpr std::string_view Names[] = {"None", "Queue", "Vending"};
    return Names[static_cast<int>(source)];
}

// Returns a view of its argument, which must outlive the use. The joined string passed in by
// DescribeToppings is a temporary, and lasts just until the format call is done.
std::string_view Or(std::string_view text, std::string_view whenEmpty) {
    return text.empty() ? whenEmpty : text;
}

std::string DescribeWrapper(const Order& order, const OrderBubbleData& bubble) {
    return fmt::format("wrapperRequired={} wrapperId={} (order had {})", bubble.wrapperRequired ? "True" : "False",
                       bubble.wrapperRequired ? Or(bubble.wrapperId, "?") : "(none)",
                       Or(order.RequiredWrapper, "(none)"));
}

std::string DescribeToppings(const Order& order, const OrderBubbleData& bubble) {
    const std::string_view left = bubble.left.toppingId, right = bubble.right.toppingId;
    // A single empty side becomes a dash: nothing on the left and "x" on the right gives "-,x".
    return fmt::format("toppings bubble={} (order had {})",
                       left.empty() && right.empty() ? "(none)" : fmt::format("{},{}", Or(left, "-"), Or(right, "-")),
                       Or(fmt::to_string(fmt::join(order.RequiredToppings, ", ")), "(none)"));
}

}  // namespace

void ServedOrder::CheckMistake(Ingredient kind, std::string_view id, int penalty) {
    // Not a bool but the bitset's proxy for the bit, so the assignment below reaches
    // `penalizedKinds`. After one wrong noodle a second is free, while a wrong topping still
    // costs.
    auto penalized = penalizedKinds[static_cast<std::size_t>(kind)];
    if (!order || !patience.IsActive() || penalized || id.empty() || AsksFor(*order, kind, id)) return;
    penalized = true;
    patience.Penalize(penalty);
}

void ServedOrder::Clear() {
    // Stopped first, so that the copy that survives the reset is already inactive.
    patience.Stop();
    *this = {.patience = patience};
}

void ServedOrder::WriteToLog(int level) const {
    if (!order) {
        Log::Warning("[OrderFlow] LogOrderAndBubble called with order=null, level={} source={}", level, NameOf(source));
    } else if (Log::Shows(LogLevel::Info)) {
        Log::Info(
            "[OrderFlow] Level {} | Source: {}\nORDER (generated):\n{}\nBUBBLE (for view): {} | {} | leftMode={} "
            "rightMode={}",
            level, NameOf(source), order->ToString(), DescribeWrapper(*order, bubble), DescribeToppings(*order, bubble),
            Domain::NameOf(bubble.leftMode), Domain::NameOf(bubble.rightMode));
    }
}

}  // namespace Zarnel2::Runtime
