// Draws one order for a level, with no memory of the ones before it.
#pragma once

#include <optional>
#include <span>

#include "Domain/Order.h"
#include "Runtime/Config/OrderGenerationConfigSO.h"
#include "Runtime/Config/ZarnConfigSO.h"

namespace Zarnel2::Runtime {

class OrderRoller {
public:
    using Pool = std::span<const std::string>;

    /// What the order must have, whatever the chances say.
    struct Forced {
        bool wrapper = false;
        bool topping = false;
    };

    // Both give an empty id when there is nothing to pick.
    static std::string PickRandom(Pool pool);
    static std::string PickRandomExcluding(Pool pool, std::string_view exclude);

    OrderRoller(const OrderGenerationConfigSO& config, const ZarnConfigSO& pools, int level)
        : _config(config), _pools(pools), _level(level) {}

    Domain::Order BuildOrder(Forced forced) const;
    /// Has no wrapper or topping but those that are forced.
    Domain::Order BuildTutorialOrder(Forced forced, std::optional<Domain::ServiceType> service) const;

private:
    Domain::ServiceType RollServiceType() const;
    bool RollWrapper() const;
    std::vector<std::string> RollToppings() const;
    std::vector<std::string> RollToppingsForced() const;
    std::vector<std::string> PickToppings(int count) const;
    void AddSecondTopping(std::vector<std::string>& toppings) const;

    const OrderGenerationConfigSO& _config;
    const ZarnConfigSO& _pools;
    int _level;
};

}  // namespace Zarnel2::Runtime
