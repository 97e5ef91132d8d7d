// The shipped counter and its rules, with no customers: a test hands the flow its orders itself.
#pragma once

#include <gtest/gtest.h>

#include "Engine/Canvas/Build.h"
#include "Game/DebugPanel.h"
#include "Game/Rules.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {

namespace Ids = Domain::Ids;

class CounterFixture : public testing::Test, public TouchDriver {
protected:
    void SetUp() override {
        Start([this](Node& root) {
            Node& screen = AddNode(root, "GameScreen");
            flow = Game::BuildRules(root, screen).flow;
            const Game::Counter counter = Game::BuildCounter(screen, *flow);
            Game::BuildDebugPanel(screen, *flow, counter);
            view = counter.cup.view;
        });
        Step();
        flow->DebugSetLevel(12);
    }

    /// Ramen with curry and udon with soy, to eat in.
    static Domain::Order PlainOrder() {
        return {.NoodleA = Ids::Ramen, .NoodleB = Ids::Udon, .SeasoningA = Ids::Curry, .SeasoningB = Ids::Soy};
    }

    void Take(const Domain::Order& order = PlainOrder()) { flow->StartOrderFromQueue(order, {}, false, -1, 0); }

    void FillPlainCup() {
        Drag(Ids::Ramen, "CupLeft");
        Drag(Ids::Udon, "CupRight");
        Drag(Ids::Curry, "CupLeft");
        Drag(Ids::Soy, "CupRight");
    }

    static Image& ImageOf(std::string_view path) { return *Find(path).Get<Image>(); }
    static Vec2 CentreOf(std::string_view path) { return Find(path).WorldRect().Centre(); }
    /// The name of the sprite that can be seen there, or nothing.
    static std::string Shown(std::string_view path) {
        return IsShown(path) && ImageOf(path).sprite ? ImageOf(path).sprite->name : "";
    }

    Ref<Runtime::OrderFlowController> flow;
    Ref<UI::CupVisualView> view;
};

}  // namespace Zarnel2::Testing
