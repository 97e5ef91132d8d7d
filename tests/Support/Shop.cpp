/*
 * Prepares stored preferences, launches the shipped scene over them and plays it through taps and
 * drags on named nodes. A record is written in the game's own save format before launch, so the
 * game loads it by its usual path. An order goes from TakeAnyOrder through Assemble to Commit;
 * Serve and ServeWrong do the last two and need an order already taken, or a DriverError is
 * thrown.
 */
#include "Support/Shop.h"

#include "Domain/MemoryWallState.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Save/GameSaveService.h"
#include "Runtime/Save/SaveJson.h"

namespace Zarnel2::Testing {
namespace {

const std::string SaveKey(Runtime::GameSaveService::PrefKey);

std::string StepKey(int step) {
    return fmt::format("zarn_tutorial_step_{}", step);
}

}  // namespace

Shop::Shop(const Setup& setup, const std::optional<Domain::GameSaveData>& record) {
    if (record) {
        StoreRecord(*record);
        StoreTutorialsAsSeen();
    }
    // Setup comes after the record and the marks so that it can change or erase them, and before
    // Launch so that the App starts from the result.
    if (setup) setup(*this);
    Launch();
    if (record) EnterPlay();
}

Shop Shop::Learning(int level) {
    // A new player has no save at all, so everything is cleared, the record included. Other levels
    // lose just their own step's mark.
    if (level == 1) return AtLevel(1, 0, [](Shop& shop) { shop.storage.stored.clear(); });
    return AtLevel(level, 0, [level](Shop& shop) { shop.storage.stored.erase(StepKey(level)); });
}

void Shop::StoreRecord(const Domain::GameSaveData& record) {
    storage.stored[SaveKey] = Runtime::SaveJson::Write(record);
}

Domain::GameSaveData Shop::StoredRecord() const {
    const auto found = storage.stored.find(SaveKey);
    if (found == storage.stored.end()) throw DriverError("no record is stored");
    return Runtime::SaveJson::Read(std::get<std::string>(found->second));
}

void Shop::StoreTutorialsAsSeen() {
    for (const int step : {1, 2, 3, 4, 5, 7, 8, 10}) storage.stored[StepKey(step)] = 1;
    for (const char* substep : {"two_sides", "noodle", "season", "serve", "flex"}) {
        storage.stored[fmt::format("zarn_tutorial_l1_{}", substep)] = 1;
    }
}

void Shop::StoreHistory(const Domain::GameSaveData& record) {
    StoreRecord(record);
    StoreTutorialsAsSeen();
    // A record on level 40 stores 39 here.
    storage.stored[std::string(Domain::MemoryWallState::KeyHighestLevel)] = record.currentLevel - 1;
}

void Shop::Launch() {
    Start(Game::ShippedScene(sceneOptions));
    Step();
}

void Shop::EnterPlay() {
    Tap("StartButton");
    WaitUntil([] { return TryFind("GameScreen") != nullptr; });
    Wait(0.5s);
}

void Shop::LeaveForMenu() {
    Tap("PauseButton");
    Tap("MenuButton");
}

int Shop::TimesReported(std::string_view analyticsEvent) const {
    const std::vector<std::string> events = analytics.EventNames();
    return static_cast<int>(std::count(events.begin(), events.end(), analyticsEvent));
}

void Shop::TakeAnyOrder() {
    const auto& queue = The<Runtime::QueueCustomersController>();
    const auto next = [&] { return queue.Line().Find([](const auto& it) { return it.IsWaiting() && it.order; }); };
    // The search is repeated while waiting, since the line changes meanwhile, and a waiting
    // customer is not enough as long as selection is blocked.
    WaitUntil([&] { return next() && !queue.IsBlockingCustomerSelection(); });
    Tap(next()->GetNode().name + "/SelectButton");
    TakenOrder();
}

void Shop::Assemble(const Domain::Order& order) {
    Drag(order.NoodleA, "CupLeft");
    Drag(order.NoodleB, "CupRight");
    Drag(order.SeasoningA, "CupLeft");
    Drag(order.SeasoningB, "CupRight");
    for (bool first = true; const std::string& topping : order.RequiredToppings) {
        Drag(topping, std::exchange(first, false) ? "CupLeft" : "CupRight");
    }
    if (!order.RequiredWrapper.empty()) Drag(order.RequiredWrapper, "CupLeft");
}

void Shop::Commit(Domain::ServiceType service) {
    Tap(service == Domain::ServiceType::EatIn ? "EatInButton" : "SealGoButton");
}

void Shop::Serve() {
    const Domain::Order order = TakenOrder();
    Assemble(order);
    Commit(order.ServiceType);
}

void Shop::ServeWrong() {
    Domain::Order order = TakenOrder();
    // Udon becomes ramen and anything else becomes udon, so the left noodle is wrong whatever was
    // ordered.
    order.NoodleA = order.NoodleA == "noodle_udon" ? "noodle_ramen" : "noodle_udon";
    Assemble(order);
    Commit(order.ServiceType);
}

Domain::Order Shop::TakenOrder() {
    // Returned as a copy, so callers can change it, as ServeWrong does, without touching the order
    // in play.
    if (const Domain::Order* order = Flow().ActiveOrder()) return *order;
    throw DriverError("no order has been taken");
}

}  // namespace Zarnel2::Testing
