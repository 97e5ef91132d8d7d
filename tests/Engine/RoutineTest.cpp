/*
 * Checks coroutine routines, the tweens run as routines, and events. A routine is started on a
 * component and then advanced by frames or by time, and the text it adds to a shared string shows
 * how far it came and what was unwound. The event tests need no running game.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Motion.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {
namespace {

class Routines : public testing::Test, public TouchDriver {
protected:
    void SetUp() override {
        Start([this](Node& root) {
            node = root.AddChild("Actor");
            actor = node->Add<Component>();
        });
    }

    Routine Inner(std::function<void()> action) {
        // Made before the wait, so it speaks whenever the frame is destroyed: after "acted" on a
        // normal end, but also when the routine is stopped while waiting or throws.
        const Finally guard([this] { story += "inner-unwound "; });
        co_await NextFrame();
        action();
        story += "acted ";
    }

    Routine Outer(std::function<void()> action) {
        const Flag::Hold hold = busy.Raise();
        story += "began ";
        co_await Inner(action);
        story += "went-on ";
    }

    Ref<Node> node;
    Ref<Component> actor;
    Flag busy;
    std::string story;
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndAnAwaitedRoutineCostsNoExtraFrame) {
    const RoutineHandle handle = actor->StartRoutine(Outer([] {}));
    EXPECT_EQ(story, "began ");
    Step();
    // Inner ends and Outer goes on within one frame. If a finished routine cost its awaiter a
    // frame, "went-on" would be missing here.
    EXPECT_EQ(story, "began acted inner-unwound went-on ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ARoutineThatEndsItselfFinishesItsStepAndGoesNoFurther) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {[&] { handle.Stop(); }, [&] { actor->SetEnabled(false); },
                                             [&] { node->Destroy(); }};
    // Destroying the node has to come last, since the other rounds still need the component.
    for (const auto& ending : endings) {
        story.clear();
        actor->SetEnabled(true);
        handle = actor->StartRoutine(Outer(ending));
        Step();
        EXPECT_EQ(story, "began acted inner-unwound ");
        EXPECT_FALSE(busy);
    }
    EXPECT_FALSE(node);
}

TEST_F(Routines, DeactivationReleasesTheGuardsOfEveryLevelAndNothingStartsAfterIt) {
    actor->StartRoutine(Outer([] {}));
    EXPECT_TRUE(busy);
    // The unwinding happens inside this call, with no frame between. The single "began" below also
    // shows that calling Outer runs none of its body until the routine is started.
    node->SetActive(false);
    EXPECT_FALSE(actor->StartRoutine(Outer([] {})).IsRunning());
    EXPECT_EQ(story, "began inner-unwound ");
    EXPECT_FALSE(busy);
}

TEST_F(Routines, AnErrorUnwindsEveryLevelOnItsWayToTheHost) {
    actor->StartRoutine(Outer([] { Art::Get("no/such/sprite"); }));
    EXPECT_THROW(Step(), AssetError);
    EXPECT_EQ(story, "began inner-unwound ");
    EXPECT_FALSE(busy);
}

TEST_F(Routines, ARoutineCanBeStoppedByItsHandleDuringItsFirstStep) {
    RoutineHandle handle;
    const auto stopAtOnce = [](RoutineHandle* self, std::string* told) -> Routine {
        self->Stop();
        co_await NextFrame();
        *told = "went on";
    };
    // The handle must already stand for the new routine when its first step runs, or Stop would
    // miss it and "went on" would be told.
    actor->RestartRoutine(handle, stopAtOnce(&handle, &story));
    Wait(0.1s);
    EXPECT_EQ(story, "");
}

TEST_F(Routines, APauseFreezesGameTimeButNotRealTime) {
    Time::SetScale(0);
    Step();
    actor->StartRoutine(Engine::MoveTo(node, {100, 0}, Clock::Game, 0.5f));
    actor->StartRoutine(FadeTo(node, 0, Clock::Real, 0.5f));
    Wait(1s);
    EXPECT_EQ(node->position.x, 0);
    EXPECT_EQ(node->alpha, 0);
    Time::SetScale(1);
    Wait(0.25s);
    // A quarter second of a half-second move is half of 100. Had the paused second counted, the
    // node would be at 100 already.
    EXPECT_NEAR(node->position.x, 50, 0.01);
}

TEST_F(Routines, OverlappingAndInterruptedPulsesEndAtTheRestingScale) {
    node->scale = 0.9f;
    const RoutineHandle first = actor->StartRoutine(Pulse(node, Clock::Real, {.peak = 2, .duration = 1}));
    Wait(0.4s);
    const RoutineHandle second = actor->StartRoutine(Pulse(node, Clock::Real, {.peak = 2, .duration = 1}));
    Wait(0.4s);
    first.Stop();
    EXPECT_GT(node->scale, 1);
    second.Stop();
    EXPECT_EQ(node->scale, 0.9f);
}

TEST(Events, HandlersMayBeChangedAndTheEventRaisedAgainDuringARaise) {
    Event<int> event;
    std::string heard;
    Subscription first, second, added;
    first = event.Subscribe([&](int depth) {
        heard += "first ";
        // The handler drops its own subscription and still uses its captures afterwards, so the
        // event must keep a running handler alive.
        first = {};
        second = {};
        added = event.Subscribe([&](int at) { heard += "added" + std::to_string(at) + ' '; });
        event.Raise(depth + 1);
    });
    second = event.Subscribe([&](int) { heard += "second "; });
    event.Raise(0);
    // The second handler was dropped before its turn. The added one hears the nested raise with 1,
    // but not the raise of 0 during which it was subscribed.
    EXPECT_EQ(heard, "first added1 ");
}

TEST(Events, ASubscriptionMayOutliveItsEvent) {
    const int before = Subscription::Count();
    auto event = std::make_unique<Event<>>();
    const Subscription subscription = event->Subscribe([] {});
    event.reset();
    EXPECT_EQ(Subscription::Count(), before);
}

}  // namespace
}  // namespace Zarnel2::Testing
