// The shipped game on the headless host, for telling stories of play through the glass.
#pragma once

#include "Domain/GameSaveData.h"
#include "Game/ShippedScene.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {

class Shop : public TouchDriver {
public:
    /// Changes what is stored, the assets or the options before the game starts.
    using Setup = std::function<void(Shop&)>;

    /// On the title screen, with nothing stored but what `setup` stores.
    static Shop AtTitle(const Setup& setup = {}) { return Shop(setup, std::nullopt); }
    /// In play, with its customers in place, as a player who has been through every tutorial.
    static Shop AtLevel(int level, int hearts = 0, const Setup& setup = {}) {
        return Shop(setup, Domain::GameSaveData{.currentLevel = level, .heartsInCurrentLevel = hearts});
    }

    /// The same, with only the lesson of that level still to come.
    static Shop Learning(int level);

    Game::SceneOptions sceneOptions;

    void StoreRecord(const Domain::GameSaveData& record);
    Domain::GameSaveData StoredRecord() const;
    void StoreTutorialsAsSeen();
    /// All that a player who has come so far would have: the record, every tutorial and the memory wall.
    void StoreHistory(const Domain::GameSaveData& record);

    /// Quits, if the game is running, and starts again on the title screen.
    void Launch();
    void EnterPlay();
    void LeaveForMenu();

    template <class T>
    static T& The() {
        if (const Ref<T> component = Scene::Find<T>(Search::IncludeInactive)) return *component;
        throw DriverError("the scene has no such component");
    }
    static Runtime::OrderFlowController& Flow() { return The<Runtime::OrderFlowController>(); }
    static int Hearts() { return Flow().Hearts().Hearts(); }
    static int Level() { return Flow().CurrentLevel(); }

    int TimesReported(std::string_view analyticsEvent) const;

    /// Taps the first customer in the queue who has an order, as soon as one can be picked.
    void TakeAnyOrder();
    /// Throws when there is none.
    static Domain::Order TakenOrder();
    /// Drags the ingredients of `order` onto the cup.
    void Assemble(const Domain::Order& order);
    void Commit(Domain::ServiceType service);
    /// Assembles and commits the order that has been taken, and does not wait for the outcome.
    void Serve();
    /// The same with a wrong noodle.
    void ServeWrong();

private:
    Shop(const Setup& setup, const std::optional<Domain::GameSaveData>& record);
};

}  // namespace Zarnel2::Testing
