// How an order is shown in its speech bubble. The blank record stands for no order.
#pragma once

#include <string>
#include <string_view>

#include "Domain/Order.h"

namespace Zarnel2::Domain {

/// `SingleCompositeIcon` is only ever the mode of a blank record.
enum class HalfVisualMode { SingleCompositeIcon, IconPlusIcon, IconPlusText, TextPlusText };

/// For the log.
inline std::string_view NameOf(HalfVisualMode mode) {
    constexpr std::string_view Names[] = {"SingleCompositeIcon", "IconPlusIcon", "IconPlusText", "TextPlusText"};
    return Names[static_cast<int>(mode)];
}

struct NoodleSeasoningPair {
    std::string noodleId;
    std::string seasoningId;
    std::string toppingId;
    bool useSeasoningText = false;
    /// The key of a flavour or an emotion. When it is empty the view names the seasoning itself.
    std::string seasoningText;

    friend bool operator==(const NoodleSeasoningPair&, const NoodleSeasoningPair&) = default;
};

struct OrderBubbleData {
    ServiceType service = ServiceType::EatIn;
    bool wrapperRequired = false;
    std::string wrapperId;
    NoodleSeasoningPair left, right;
    HalfVisualMode leftMode = HalfVisualMode::SingleCompositeIcon;
    HalfVisualMode rightMode = HalfVisualMode::SingleCompositeIcon;
    /// The text layout leaves the noodles' names out.
    bool noodleIconOnly = false;

    /// The order as icons alone, with one topping on each half.
    static OrderBubbleData IconsOf(const Order& order);
    /// Shows one half's seasoning as a text.
    void Word(Side side, std::string text, HalfVisualMode mode = HalfVisualMode::IconPlusText);

    friend bool operator==(const OrderBubbleData&, const OrderBubbleData&) = default;
};

struct OrderWithBubble {
    Order order;
    OrderBubbleData bubble;
};

}  // namespace Zarnel2::Domain
