// Makes the customers' orders: random ones that do not repeat, and the fixed customers of the tutorial levels.
#pragma once

#include <memory>
#include <optional>

#include "Domain/OrderBubbleData.h"
#include "Runtime/Config/OrderGenerationConfigSO.h"
#include "Runtime/Config/ZarnConfigSO.h"

namespace Zarnel2::Runtime {

struct TutorialSlot {
    Domain::TokenState tokenKind = Domain::TokenState::Receipt;
    /// None for a candy customer.
    std::optional<Domain::Order> order;
    Domain::OrderBubbleData bubble;
};

class OrderGenerator {
public:
    // The first random order from the level that unlocks wrappers has one, once ever; and likewise for toppings.
    static constexpr std::string_view PrefTutorialFirstWrapperDone = "zarn_tutorial_first_wrapper_done";
    static constexpr std::string_view PrefTutorialFirstToppingDone = "zarn_tutorial_first_topping_done";
    static void DebugResetTutorialFirstOrderGuarantees();

    /// Both must be assigned.
    OrderGenerator(std::shared_ptr<const OrderGenerationConfigSO> config,
                   std::shared_ptr<const ZarnConfigSO> gameConfig);

    const OrderGenerationConfigSO& Config() const { return *_config; }
    bool IsFirstOrder() const { return !_previousOrder; }

    /// Always to eat in until the vending bench is unlocked.
    Domain::OrderWithBubble Generate(int level);
    /// Either service, on every level.
    Domain::OrderWithBubble GenerateWithRandomServiceType(int level);
    Domain::OrderWithBubble GenerateEatIn(int level);
    Domain::OrderWithBubble GenerateSealGo(int level);

    /// None when the level has no fixed customer at that place. Leaves the history and the guarantees alone.
    std::optional<TutorialSlot> TryGetTutorialSlot(int level, int slotIndex) const;

    Domain::OrderBubbleData BuildBubbleData(const Domain::Order& order, int level) const;

private:
    template <class SetService>
    Domain::OrderWithBubble GenerateWith(int level, SetService setService);
    bool HasPreviousNoodles(const Domain::Order& order) const;
    bool IsRepeat(const Domain::Order& order) const;
    void TrackOrder(const Domain::Order& order);

    std::shared_ptr<const OrderGenerationConfigSO> _config;
    std::shared_ptr<const ZarnConfigSO> _gameConfig;
    std::optional<Domain::Order> _previousOrder;
    int _sameNoodlePairCount = 0;
};

}  // namespace Zarnel2::Runtime
