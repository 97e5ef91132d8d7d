/*
 * Random orders are redrawn until one differs enough from the order before it; that one then
 * settles any first-time guarantee and becomes the new history. The public generators share this
 * path and differ just in how they set the service. Tutorial customers take another route: a table
 * gives the lesson for a level and place, and the lesson decides what the order must contain.
 */
#include "Runtime/Generation/OrderGenerator.h"

#include "Engine/Core/Random.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Generation/BubbleWording.h"
#include "Runtime/Generation/OrderRoller.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::Order;
using Domain::OrderBubbleData;
using Domain::OrderWithBubble;
using Domain::ServiceType;
using Domain::Side;
using Domain::TokenState;

// Ends the redrawing when the pools allow nothing new, as with a single noodle and a single
// seasoning.
constexpr int MaxAttempts = 20;

/// What a tutorial customer is there to teach.
enum class Lesson { Practice, EatIn, SealGo, Candy, FlavorText, Wrapper, Topping };

struct TutorialCustomer {
    int level;
    int slotIndex;
    Lesson lesson;
};

// A level and place listed twice would give just the first lesson. Practice still makes an order,
// unlike a place that is not listed.
constexpr TutorialCustomer TutorialCustomers[] = {
    {1, 0, Lesson::EatIn},    {1, 1, Lesson::SealGo},   {2, 0, Lesson::Candy},      {3, 0, Lesson::Practice},
    {3, 1, Lesson::Practice}, {3, 2, Lesson::Practice}, {4, 0, Lesson::FlavorText}, {5, 0, Lesson::Practice},
    {5, 1, Lesson::Candy},    {8, 0, Lesson::Wrapper},  {10, 0, Lesson::Topping},
};

std::optional<Lesson> FindLesson(int level, int slotIndex) {
    for (const TutorialCustomer& customer : TutorialCustomers) {
        if (customer.level == level && customer.slotIndex == slotIndex) return customer.lesson;
    }
    return std::nullopt;
}

std::optional<ServiceType> ServiceTaughtBy(Lesson lesson) {
    if (lesson == Lesson::EatIn) return ServiceType::EatIn;
    if (lesson == Lesson::SealGo) return ServiceType::SealGo;
    return std::nullopt;
}

OrderRoller::Forced PendingGuarantees(const OrderGenerationConfigSO& config, int level) {
    const auto pending = [](std::string_view key) { return Preferences::GetInt(key) == 0; };
    return {.wrapper = level >= config.wrapperUnlockLevel && pending(OrderGenerator::PrefTutorialFirstWrapperDone),
            .topping = level >= config.toppingUnlockLevel && pending(OrderGenerator::PrefTutorialFirstToppingDone)};
}

// A guarantee is met only when the order really got the item. With an empty wrapper pool the
// forced pick is an empty id, so the key stays unset and the next order tries again. An item that
// came by chance, unforced, settles nothing.
void SettleGuarantees(OrderRoller::Forced forced, const Order& order) {
    const auto settle = [](std::string_view key) { Preferences::SetInt(key, 1); };
    if (forced.wrapper && !order.RequiredWrapper.empty()) settle(OrderGenerator::PrefTutorialFirstWrapperDone);
    if (forced.topping && !order.RequiredToppings.empty()) settle(OrderGenerator::PrefTutorialFirstToppingDone);
    Preferences::Save();
}

}  // namespace

void OrderGenerator::DebugResetTutorialFirstOrderGuarantees() {
    Preferences::DeleteKey(PrefTutorialFirstWrapperDone);
    Preferences::DeleteKey(PrefTutorialFirstToppingDone);
    Preferences::Save();
}

OrderGenerator::OrderGenerator(std::shared_ptr<const OrderGenerationConfigSO> config,
                               std::shared_ptr<const ZarnConfigSO> gameConfig)
    : _config(std::move(config)), _gameConfig(std::move(gameConfig)) {
    assert(_config && _gameConfig);
}

template <class SetService>
OrderWithBubble OrderGenerator::GenerateWith(int level, SetService setService) {
    const OrderRoller::Forced forced = PendingGuarantees(*_config, level);
    OrderWithBubble made;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        made.order = OrderRoller(*_config, *_gameConfig, level).BuildOrder(forced);
        // Comes before the bubble is built, so that BuildBubbleData sees the final service.
        setService(made.order.ServiceType);
        made.bubble = BuildBubbleData(made.order, level);
        if (!IsRepeat(made.order)) break;
    }
    // The last draw is kept even if it is a repeat, so there is always an order to return.
    // Tracking waits until here, or later draws would be compared with rejected ones.
    SettleGuarantees(forced, made.order);
    TrackOrder(made.order);
    return made;
}

OrderWithBubble OrderGenerator::Generate(int level) {
    return GenerateWith(level, [](ServiceType&) {});
}

OrderWithBubble OrderGenerator::GenerateWithRandomServiceType(int level) {
    return GenerateWith(level, [this](ServiceType& service) {
        // Replaces the rolled service, and with it the level condition in OrderRoller. With an
        // eatInChance of 0.7, a draw of 0.65 eats in and 0.8 is to go.
        service = Random::Value() < _config->eatInChance ? ServiceType::EatIn : ServiceType::SealGo;
    });
}

OrderWithBubble OrderGenerator::GenerateEatIn(int level) {
    return GenerateWith(level, [](ServiceType& service) { service = ServiceType::EatIn; });
}

OrderWithBubble OrderGenerator::GenerateSealGo(int level) {
    return GenerateWith(level, [](ServiceType& service) { service = ServiceType::SealGo; });
}

std::optional<TutorialSlot> OrderGenerator::TryGetTutorialSlot(int level, int slotIndex) const {
    const std::optional<Lesson> lesson = FindLesson(level, slotIndex);
    if (!lesson) return std::nullopt;
    if (lesson == Lesson::Candy) return TutorialSlot{TokenState::NoToken};

    const OrderRoller::Forced forced{.wrapper = lesson == Lesson::Wrapper, .topping = lesson == Lesson::Topping};
    // Drawn anew on each call, so asking twice for one slot can give two different orders.
    const Order order = OrderRoller(*_config, *_gameConfig, level).BuildTutorialOrder(forced, ServiceTaughtBy(*lesson));
    OrderBubbleData bubble = BuildBubbleData(order, level);
    if (lesson == Lesson::FlavorText) {
        bubble.Word(Side::Left, BubbleWording::RollFlavorName(order.SeasoningA));
        bubble.Word(Side::Right, BubbleWording::RollFlavorName(order.SeasoningB));
    }
    return TutorialSlot{TokenState::Receipt, order, bubble};
}

OrderBubbleData OrderGenerator::BuildBubbleData(const Order& order, int level) const {
    return BubbleWording(*_config, level).BuildBubbleData(order);
}

bool OrderGenerator::HasPreviousNoodles(const Order& order) const {
    // Compared half by half, so the same two noodles the other way round are a different pair.
    // False without a previous order, which lets IsRepeat read _previousOrder unchecked.
    return _previousOrder && order.NoodleA == _previousOrder->NoodleA && order.NoodleB == _previousOrder->NoodleB;
}

bool OrderGenerator::IsRepeat(const Order& order) const {
    if (!HasPreviousNoodles(order)) return false;
    // The count includes the previous order itself. With a limit of 2, a second order may share
    // the noodles if a seasoning differs, and a third is refused whatever its seasonings.
    return _sameNoodlePairCount >= _config->maxSameNoodlePairRepeat ||
           (order.SeasoningA == _previousOrder->SeasoningA && order.SeasoningB == _previousOrder->SeasoningB);
}

void OrderGenerator::TrackOrder(const Order& order) {
    _sameNoodlePairCount = HasPreviousNoodles(order) ? _sameNoodlePairCount + 1 : 1;
    _previousOrder = order;
}

}  // namespace Zarnel2::Runtime
