/*
 * Serves a fixed list of orders, each with the look of its bubble, from one constant table. Get
 * builds the order from an entry, and GetBubbleData starts from that order's icons and lays the
 * entry's modes, swap and texts over them. GetNext pairs the two for one index and moves the
 * caller's cursor on. Indices wrap round the table, so a cursor may run past its end; no state is
 * kept here.
 */
#include "Runtime/Generation/GddHardcodedOrders.h"

#include <numeric>

#include "Domain/IngredientIds.h"

namespace Zarnel2::Runtime::GddHardcodedOrders {
namespace {

using Domain::HalfVisualMode;
using Domain::Order;
using Domain::OrderBubbleData;
using Domain::OrderWithBubble;
using Domain::ServiceType;
using Domain::Side;
using namespace Domain::Ids;

constexpr ServiceType EatIn = ServiceType::EatIn;
constexpr ServiceType SealGo = ServiceType::SealGo;
// Null and the empty text differ: null asks for the icon alone, while "" still gives the mode with
// text but sets no words.
constexpr const char* Icon = nullptr;
/// Swapped shows half B on the left of the bubble.
enum Layout { InOrder, Swapped };

// Listed half by half, noodle with seasoning, where Order takes both noodles before both
// seasonings. The defaults mean no swap, no wrapper and no toppings.
struct Entry {
    ServiceType service;
    const char *noodleA, *seasoningA, *noodleB, *seasoningB;
    /// As they stand in the bubble, after any swap. An empty text leaves the wording to the view.
    const char *leftText, *rightText;
    Layout layout = InOrder;
    const char* wrapper = "";
    const char *topping1 = nullptr, *topping2 = nullptr;
};

// The position is the index that callers pass, so inserting or moving a row changes which order
// every later index gives.
constexpr Entry Entries[] = {
    {EatIn, Ramen, Curry, Udon, Mala, Icon, Icon},
    {SealGo, Ramen, Soy, Ramen, Garlic, Icon, Icon},
    {EatIn, Ramen, Curry, Udon, Mala, Icon, "Mala"},
    {SealGo, Ramen, Soy, Ramen, Curry, Icon, "Curry"},
    {EatIn, Ramen, Curry, Udon, Mala, "Curry", "Mala"},
    {EatIn, Instant, Curry, RiceVermicelli, ClearSoup, Icon, "Comforting", Swapped},
    {SealGo, Udon, Garlic, Udon, Spicy, Icon, "Exciting"},
    {EatIn, Ramen, Curry, Udon, Mala, "Curry", "Bold"},
    {EatIn, Ramen, Curry, Ramen, Mala, "Curry", "Bold"},
    {EatIn, Ramen, Curry, Udon, Mala, Icon, Icon, InOrder, RedClassic},
    {SealGo, Ramen, Soy, Ramen, Garlic, Icon, Icon, InOrder, GreenCozy},
    {EatIn, Ramen, Curry, Udon, Mala, Icon, "Mala", InOrder, BlueClear},
    {SealGo, Ramen, Soy, Ramen, Curry, Icon, "Curry", InOrder, YellowWarm},
    {EatIn, Ramen, Curry, Udon, Mala, "Curry", "Mala", InOrder, PinkCute},
    {EatIn, Instant, Curry, RiceVermicelli, ClearSoup, Icon, "Comforting", Swapped, BrownRustic},
    {SealGo, Udon, Garlic, Udon, Spicy, Icon, "Exciting", InOrder, RedClassic},
    {EatIn, Ramen, Curry, Udon, Mala, "Curry", "Bold", InOrder, GreenCozy},
    {EatIn, Ramen, Curry, Ramen, Mala, "Curry", "Bold", InOrder, BlueClear},
    {SealGo, Ramen, Soy, Instant, Curry, Icon, Icon, InOrder, "", TofuSkin},
    {SealGo, Ramen, Soy, Ramen, Curry, Icon, "Curry", InOrder, "", Seaweed},
    {EatIn, Ramen, Soy, Udon, Curry, Icon, "Soy", Swapped, "", FishCake},
    {EatIn, Ramen, Soy, Instant, Curry, "Soy", "Curry", InOrder, "", SweetCorn},
    {EatIn, Ramen, Soy, Instant, Spicy, Icon, "Exciting", InOrder, "", TofuSkin},
    {EatIn, Ramen, Soy, Instant, Spicy, "Soy", "Exciting", InOrder, "", Seaweed},
    {EatIn, Ramen, Garlic, Instant, Spicy, "Satisfying", "Exciting", InOrder, "", FishCake},
    {SealGo, Ramen, Soy, Ramen, Curry, Icon, Icon, InOrder, RedClassic, TofuSkin},
    {EatIn, Ramen, Soy, Ramen, Curry, Icon, "Curry", InOrder, GreenCozy, Seaweed},
    {EatIn, Ramen, Soy, Instant, Curry, Icon, "Soy", Swapped, BlueClear, FishCake},
    {EatIn, Ramen, Soy, Udon, Curry, "Soy", "Curry", InOrder, YellowWarm, SweetCorn},
    {EatIn, Ramen, Soy, Ramen, Spicy, "Soy", "Exciting", InOrder, PinkCute, TofuSkin},
    {EatIn, Ramen, Garlic, Udon, Spicy, "Satisfying", "Exciting", InOrder, BrownRustic, Seaweed},
    {EatIn, Ramen, Garlic, Udon, Curry, "", Icon, InOrder, RedClassic, FishCake, SweetCorn},
    {SealGo, Ramen, Soy, Udon, Curry, Icon, "Curry", InOrder, GreenCozy, SweetCorn, TofuSkin},
    {SealGo, Ramen, Soy, Udon, Curry, Icon, "Soy", Swapped, BlueClear, TofuSkin, Seaweed},
    {EatIn, Ramen, Garlic, Udon, Curry, Icon, "Satisfying", Swapped, YellowWarm, Seaweed, FishCake},
    {EatIn, Ramen, Garlic, Udon, Spicy, "Satisfying", "Exciting", InOrder, PinkCute, FishCake, SweetCorn},
};

/// A negative index wraps too.
template <class List>
const auto& Wrapped(const List& list, int index) {
    const int count = static_cast<int>(std::size(list));
    // The first remainder may be negative, and adding the count brings it back into range: with 36
    // entries, -1 gives 35 and 36 gives 0. The list must not be empty, as the remainder by 0 is
    // undefined.
    return list[(index % count + count) % count];
}

HalfVisualMode ModeOf(const char* text) {
    // Compares the pointer and not the characters, which is what keeps "" apart from Icon.
    return text == Icon ? HalfVisualMode::IconPlusIcon : HalfVisualMode::IconPlusText;
}

void ApplyTextOverrides(OrderBubbleData& bubble, const Entry& entry) {
    // The swap has to come before the words, because the entry's texts are already placed for the
    // swapped bubble. The modes move along with their halves.
    if (entry.layout == Swapped) {
        std::swap(bubble.left, bubble.right);
        std::swap(bubble.leftMode, bubble.rightMode);
    }
    if (entry.leftText && *entry.leftText) bubble.Word(Side::Left, entry.leftText);
    if (entry.rightText && *entry.rightText) bubble.Word(Side::Right, entry.rightText);
}

}  // namespace

int OrderCount() {
    return static_cast<int>(std::size(Entries));
}

// Numbers start at 1 while indices start at 0, so number 1 stands for index 0.
std::vector<int> GetAvailableLevelNumbers() {
    std::vector<int> numbers(std::size(Entries));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

Order Get(int index) {
    const Entry& entry = Wrapped(Entries, index);
    Order order{entry.service, entry.noodleA, entry.noodleB, entry.seasoningA, entry.seasoningB, entry.wrapper};
    // Unused toppings are null and are skipped, leaving the list empty, or with one or two ids in
    // the entry's order.
    for (const char* topping : {entry.topping1, entry.topping2}) {
        if (topping) order.RequiredToppings.emplace_back(topping);
    }
    return order;
}

OrderBubbleData GetBubbleData(int orderIndex) {
    const Entry& entry = Wrapped(Entries, orderIndex);
    OrderBubbleData bubble = OrderBubbleData::IconsOf(Get(orderIndex));
    // Set as they are before the swap, which then carries each mode to the side of its text. In
    // the entry with "Comforting" on the right, the left mode starts as IconPlusText for the curry
    // half A, and the swap moves both to the right.
    bubble.leftMode = ModeOf(entry.layout == Swapped ? entry.rightText : entry.leftText);
    bubble.rightMode = ModeOf(entry.layout == Swapped ? entry.leftText : entry.rightText);
    // A negative index still wraps to an entry and takes its modes, but gets neither the swap nor
    // the words.
    if (orderIndex >= 0) ApplyTextOverrides(bubble, entry);
    return bubble;
}

OrderWithBubble GetNext(int& cursor) {
    // The index is taken once, before the cursor moves, so that the order and the bubble come from
    // the same entry. The cursor itself is not wrapped and keeps growing.
    const int index = cursor++;
    return {Get(index), GetBubbleData(index)};
}

// Null gives a default order.
Order Clone(const Order* source) {
    return source ? *source : Order{};
}

HalfVisualMode ModeAt(std::span<const HalfVisualMode> modes, int index, HalfVisualMode fallback) {
    // The fallback also keeps an empty span away from Wrapped, which would divide by its size.
    return modes.empty() ? fallback : Wrapped(modes, index);
}

}  // namespace Zarnel2::Runtime::GddHardcodedOrders
