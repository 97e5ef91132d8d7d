/*
 * Draws an order part by part: the two halves, the service, then the wrapper and toppings against
 * the chances for the level. A config row for that level goes before the general chances. An empty
 * pool gives empty ids or no toppings instead of failing, so a caller can tell from the finished
 * order whether a forced item was really there.
 */
#include "Runtime/Generation/OrderRoller.h"

#include "Engine/Core/Random.h"

namespace Zarnel2::Runtime {
namespace {

using Domain::Order;
using Domain::ServiceType;

constexpr int MaxPickAttempts = 20;
// However the assets are tuned, wrappers appear by this level and at least this often.
constexpr int WrapperUnlockLevelMin = 8;
constexpr float MinWrapperChanceFromUnlock = 0.4f;
/// A row whose chance is less leaves it to the tuning.
constexpr float SmallestRowChance = 0.001f;
constexpr float Certain = 0.9999f;

Order RollHalves(OrderRoller::Pool noodles, OrderRoller::Pool seasonings) {
    Order order;
    order.NoodleA = OrderRoller::PickRandom(noodles);
    order.NoodleB = OrderRoller::PickRandom(noodles);
    order.SeasoningA = OrderRoller::PickRandom(seasonings);
    order.SeasoningB = OrderRoller::PickRandomExcluding(seasonings, order.SeasoningA);
    return order;
}

std::vector<std::string> OrJust(const std::vector<std::string>& pool, std::string fallback) {
    return pool.empty() ? std::vector<std::string>{std::move(fallback)} : pool;
}

}  // namespace

std::string OrderRoller::PickRandom(Pool pool) {
    return pool.empty() ? "" : Random::OneOf(pool);
}

// A lone id that is excluded gives an empty one at once. Larger pools are drawn at most 20 times
// in all, so the excluded id can still come back if every draw hits it.
std::string OrderRoller::PickRandomExcluding(Pool pool, std::string_view exclude) {
    if (pool.size() == 1) return pool[0] == exclude ? "" : pool[0];
    std::string id = PickRandom(pool);
    for (int attempt = 1; attempt < MaxPickAttempts && id == exclude; ++attempt) id = PickRandom(pool);
    return id;
}

Order OrderRoller::BuildOrder(Forced forced) const {
    Order order = RollHalves(_pools.noodles, _pools.seasonings);
    order.ServiceType = RollServiceType();
    if (forced.wrapper || RollWrapper()) order.RequiredWrapper = PickRandom(_pools.wrappers);
    order.RequiredToppings = forced.topping ? RollToppingsForced() : RollToppings();
    return order;
}

Order OrderRoller::BuildTutorialOrder(Forced forced, std::optional<ServiceType> service) const {
    // OrJust returns a new vector and a Pool is just a view of it. The temporary lives until
    // RollHalves has returned its copied ids; a Pool kept in a variable would dangle.
    Order order = RollHalves(OrJust(_pools.noodles, Domain::Ids::Ramen), OrJust(_pools.seasonings, Domain::Ids::Curry));
    order.ServiceType = service ? *service : RollServiceType();
    if (forced.wrapper) order.RequiredWrapper = PickRandom(_pools.wrappers);
    if (forced.topping) order.RequiredToppings = RollToppingsForced();
    return order;
}

ServiceType OrderRoller::RollServiceType() const {
    const bool toGo = _level >= _config.vendingUnlockLevel && Random::Value() < _config.sealGoChance;
    return toGo ? ServiceType::SealGo : ServiceType::EatIn;
}

bool OrderRoller::RollWrapper() const {
    // An unlock level of 12 is brought down to 8, while 5 stays 5.
    if (_level < std::min(_config.wrapperUnlockLevel, WrapperUnlockLevelMin) || _pools.wrappers.empty()) return false;
    const auto* row = _config.RowFor(_level);
    const float tuned = row && row->wrapperChance >= SmallestRowChance ? row->wrapperChance : _config.wrapperChance;
    // A tuned 0.25 becomes 0.4 and 0.6 stays. Even 0 is lifted, so at these levels only an empty
    // pool keeps wrappers away.
    const float chance = std::max(tuned, MinWrapperChanceFromUnlock);
    return chance >= Certain || Random::Value() < chance;
}

std::vector<std::string> OrderRoller::RollToppings() const {
    if (_level < _config.toppingUnlockLevel) return {};
    const float roll = Random::Value();
    if (const auto* row = _config.RowFor(_level)) {
        // With toppingNone 0.5 and topping1 0.3, a roll of 0.4 gives none, 0.6 one and 0.85 two. A
        // row does not consult doubleToppingUnlockLevel.
        if (roll >= row->toppingNone + row->topping1) return PickToppings(2);
        return PickToppings(roll >= row->toppingNone ? 1 : 0);
    }
    std::vector<std::string> toppings = PickToppings(roll < _config.toppingChance ? 1 : 0);
    const bool mayDouble = !toppings.empty() && _level >= _config.doubleToppingUnlockLevel;
    if (mayDouble && Random::Value() < _config.doubleToppingChance) AddSecondTopping(toppings);
    return toppings;
}

std::vector<std::string> OrderRoller::RollToppingsForced() const {
    return PickToppings(_level >= _config.doubleToppingUnlockLevel ? 2 : 1);
}

std::vector<std::string> OrderRoller::PickToppings(int count) const {
    if (count == 0 || _pools.toppings.empty()) return {};
    std::vector<std::string> toppings{PickRandom(_pools.toppings)};
    if (count > 1) AddSecondTopping(toppings);
    return toppings;
}

// Needs a topping in the list already, which both callers see to. A pool of one topping leaves the
// list as it is.
void OrderRoller::AddSecondTopping(std::vector<std::string>& toppings) const {
    std::string second = PickRandomExcluding(_pools.toppings, toppings.front());
    if (!second.empty()) toppings.push_back(std::move(second));
}

}  // namespace Zarnel2::Runtime
