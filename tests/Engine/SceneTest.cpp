/*
 * Checks the life of nodes and components: when their hooks run, what a search finds, what
 * survives a reload, and where nodes lie in the world. Small components write each hook they
 * receive into a string owned by the fixture. A test builds a scene, steps it frame by frame and
 * compares that string, so the expected texts fix the order across nodes as well as within one.
 * The geometry tests need no steps and compare world positions with the full transform.
 */
#include <gtest/gtest.h>

#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {
namespace {

// Writes "node:hook" for each hook, so that one string shows how the hooks of several nodes
// interleave. It leaves out the layout, which lets it also stand for a component that is never
// laid out.
struct Witness : Component {
    explicit Witness(std::string& into) : story(into) {}

    void Tell(std::string_view what) { story += GetNode().name + ':' + std::string(what) + ' '; }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override { Tell("update"); }
    void OnLateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    std::string& story;
};

class Scenes : public testing::Test {
protected:
    // Empties the story as it hands it over, so each expectation covers only what happened since
    // the one before.
    std::string Told() { return std::exchange(story, {}); }

    // Declared before the game and so destroyed after it: components hold a reference to this
    // string, and whatever the game tears down can still write to it.
    std::string story;
    TouchDriver game;
};

TEST_F(Scenes, AComponentWakesWithItsNodeAndIsDeletedAtTheEndOfTheFrame) {
    Ref<Node> parent;
    game.Start([&](Node& root) {
        parent = root.AddChild("A");
        parent->Add<Witness>(story);
        parent->AddChild("B").Add<Witness>(story);
        parent->SetActive(false);
    });
    game.Step();
    // Even the creation waits until the node is first active, not just the enabling.
    EXPECT_EQ(Told(), "");
    EXPECT_FALSE(Scene::Find<Witness>());
    EXPECT_TRUE(Scene::Find<Witness>(Search::IncludeInactive));

    parent->SetActive(true);
    game.Step();
    // Each hook reaches every node before the next hook begins, and a parent comes before its
    // child.
    EXPECT_EQ(Told(), "A:create B:create A:enable B:enable A:start B:start A:update B:update A:late B:late ");

    Scene::Root().Find("A/B")->Destroy();
    parent->Destroy();
    // Disabling happens inside Destroy, so it follows the order of the calls, child first. The
    // deletion waits for the end of the frame and goes parent first. Until then a Ref still finds
    // the node.
    EXPECT_EQ(Told(), "B:disable A:disable ");
    EXPECT_TRUE(parent);
    game.Step();
    EXPECT_EQ(Told(), "A:destroy B:destroy ");
    EXPECT_FALSE(parent);
}

/// Tells of its layout.
struct Placed : Component {
    explicit Placed(std::string& into) : story(into) {}
    void OnLayout() override { story += GetNode().name + ' '; }

    std::string& story;
};

/// Switches one node off as it starts, and in every update back on, and another off and on again. It wakes a third in
/// its second update.
struct Switcher : Component {
    void OnStart() override { SetActive(shy, false); }
    void OnUpdate() override {
        SetActive(shy, true);
        SetActive(flicker, false);
        SetActive(flicker, true);
        if (++updates == 2) SetActive(sleeper, true);
    }

    Ref<Node> shy, flicker, sleeper;
    int updates = 0;
};

TEST_F(Scenes, WhoeverWakesOrSleepsInAFrameIsLaidOutInTheOrderInWhichTheyWereEnabled) {
    game.Start([&](Node& root) {
        Switcher& switcher = root.AddChild("Switcher").Add<Switcher>();
        for (const char* name : {"Shy", "Flicker", "Still", "Sleeper"}) {
            Node& node = root.AddChild(name);
            node.Add<Placed>(story);
        }
        root.AddChild("Idle").Add<Witness>(story);  // declines the layout, as most components do
        switcher.shy = root.Find("Shy");
        switcher.flicker = root.Find("Flicker");
        switcher.sleeper = root.Find("Sleeper");
        switcher.sleeper->SetActive(false);
    });
    game.Step();
    // Shy and Flicker went off and on within this frame, yet each is laid out once and still comes
    // before Still, so being switched costs a component neither its turn nor its place. Every
    // layout follows the last late update.
    EXPECT_EQ(Told(), "Idle:create Idle:enable Idle:start Idle:update Idle:late Shy Flicker Still ");
    game.Step();
    EXPECT_EQ(Told(), "Idle:update Idle:late Shy Flicker Still Sleeper ");
    game.Step();
    EXPECT_EQ(Told(), "Idle:update Idle:late Shy Flicker Still Sleeper ");
}

/// Tells of its start and layout, as `Witness` does of the rest.
struct PlacedWitness : Witness {
    using Witness::Witness;
    void OnLayout() override { Tell("layout"); }
};

/// Wakes a node in its second layout, in a frame in which nothing else has changed.
struct LateRouser : Component {
    void OnLayout() override {
        if (++layouts == 2) SetActive(sleeper, true);
    }

    Ref<Node> sleeper;
    int layouts = 0;
};

TEST_F(Scenes, OneWokenInAQuietFramesLayoutIsLaidOutOnlyAfterItStarts) {
    game.Start([&](Node& root) {
        LateRouser& rouser = root.AddChild("Rouser").Add<LateRouser>();
        Node& sleeper = root.AddChild("Sleeper");
        sleeper.Add<PlacedWitness>(story);
        sleeper.SetActive(false);
        rouser.sleeper = root.Find("Sleeper");
    });
    game.Step();
    game.Step();
    // The second layout wakes the sleeper, which is created and enabled inside that very call. Its
    // start has to wait for the next frame, and so must its layout, although the layouts of this
    // frame are still under way when it wakes.
    EXPECT_EQ(Told(), "Sleeper:create Sleeper:enable ");
    game.Step();
    EXPECT_EQ(Told(), "Sleeper:start Sleeper:update Sleeper:late Sleeper:layout ");
}

TEST_F(Scenes, TheFirstComponentBelowIsTheFirstInTreeOrderThatTheSearchLets) {
    game.Start([&](Node& root) {
        Node& first = root.AddChild("First");
        first.AddChild("Deep").Add<Witness>(story);
        first.SetActive(false);
        root.AddChild("Second").Add<Witness>(story);
        root.AddChild("Third").Add<Witness>(story);
    });
    const auto found = [](Search search) { return Scene::Find<Witness>(search)->GetNode().name; };
    // The search goes down into a branch before it moves on to the next, so Deep comes before
    // Second although it lies a level lower.
    EXPECT_EQ(found(Search::IncludeInactive), "Deep");
    EXPECT_EQ(found(Search::ActiveOnly), "Second");

    // Destroyed nodes are passed over from this moment, even by a search that includes inactive
    // ones.
    Scene::Root().Find("Second")->Destroy();
    Scene::Root().Find("First")->Destroy();
    EXPECT_EQ(found(Search::IncludeInactive), "Third") << "long before the end of the frame";
}

TEST_F(Scenes, EverythingInASceneOrATemplateIsBuiltAndCreatedBeforeAnyOfItIsEnabled) {
    // The return type has to be written out, as a deduced one would drop the reference and return
    // a Node by value.
    const Template<Node> pair = [&](Node& parent) -> Node& {
        parent.AddChild("A").Add<Witness>(story);
        parent.AddChild("B").Add<Witness>(story);
        // Written by the builder itself after both nodes are complete, so a hook that ran during
        // the building would show up before it.
        story += "built ";
        return *parent.Find("A");
    };
    game.Start(pair);
    EXPECT_EQ(Told(), "built A:create B:create A:enable B:enable ");
    Scene::Root().Instantiate(pair);
    EXPECT_EQ(Told(), "built A:create B:create A:enable B:enable ");
}

TEST_F(Scenes, AReloadRebuildsAllButWhatIsKept) {
    game.Start([&](Node& root) { root.AddChild("Shop"); });
    const Ref<Node> shop = game.Find("Shop");
    const Ref<Node> kept = Scene::Root().AddChild("Kept");
    kept->KeepAcrossReload();
    Scene::Reload();
    game.Step();
    // The old reference does not pass over to the rebuilt node. The scene has a Shop again, but it
    // is another node, and a Ref has to be fetched anew.
    EXPECT_FALSE(shop);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(game.TryFind("Shop"));
}

/// A small node below a turned and scaled one, and one stretched over all of that one but a margin.
struct TurnedChain {
    explicit TurnedChain(TouchDriver& game) {
        game.Start([&](Node& root) {
            outer = root.AddChild("Outer");
            outer->size = {400, 300};
            outer->position = {10, -20};
            outer->scale = 2;
            outer->rotation = 30;
            stretched = outer->AddChild("Stretched");
            stretched->anchorMin = {0, 0};
            stretched->anchorMax = {1, 1};
            stretched->pivot = {0, 1};
            // With the anchors on opposite corners of the parent, the size is added to the
            // parent's: 400 - 20 = 380 wide and 300 - 10 = 290 high.
            stretched->size = {-20, -10};
            inner = stretched->AddChild("Inner");
            inner->anchorMin = inner->anchorMax = {1, 0};
            inner->size = {50, 40};
            inner->scale = 0.5f;
            inner->rotation = -45;
        });
    }

    Ref<Node> outer, stretched, inner;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(Scenes, ANodeBelowTurnedScaledAndStretchedParentsIsPlacedByAllOfThem) {
    const auto [outer, stretched, inner] = TurnedChain(game);
    // 380 x 290 from the outer one's top left corner, so its centre is 10 left of the outer one's and 5 above.
    ExpectNear(stretched->WorldRect().Centre(), outer->ToWorld().Point({-10, 5}));
    // Inner is anchored to the lower right corner of its parent. Measured from that parent's
    // pivot, its top left corner, with y pointing up, this is 380 to the right and 290 down.
    ExpectNear(inner->WorldPosition(), stretched->ToWorld().Point({380, -290}));

    // The setter has to undo the turns and scales of the parents to find a local position. Reading
    // it back is a fair check, because the getter was compared with the full transform just above.
    for (const Vec2 target : {Vec2{0, 0}, Vec2{-310, 125.5f}, Vec2{1000, -40}}) {
        inner->SetWorldPosition(target);
        ExpectNear(inner->WorldPosition(), target);
    }
}

TEST_F(Scenes, TheShortcutsThroughTheTreeAgreeWithItsFullWalk) {
    const TurnedChain chain(game);
    for (const Ref<Node>& node : {chain.outer, chain.stretched, chain.inner}) {
        EXPECT_EQ(node->WorldScale(), node->ToWorld().Scale()) << node->name;  // to the last bit
    }

    Node& inner = *chain.inner;
    const Vec2 start = inner.position;
    const Rect around = inner.WorldRect();
    const Vec2 size = around.Size();
    // Areas that hold it on the other axis with room to spare.
    const auto across = [&](float low, float high) {
        return Rect{{low, around.min.y - size.y}, {high, around.max.y + size.y}};
    };
    const auto upright = [&](float low, float high) {
        return Rect{{around.min.x - size.x, low}, {around.max.x + size.x, high}};
    };
    struct Case {
        const char* name;
        Rect area;
        Vec2 move;
    };
    // Each move is the shortest that brings the node inside. Take a node from 0 to 40: the area to
    // its right runs from 80 to 160, so it moves by 80 until the left edges meet. The narrow area
    // runs from 10 to 30 and cannot hold it. The left edge wins there, so it moves by 10 and
    // sticks out on the right.
    const Case cases[] = {
        {"an area that holds it", Rect::Around(around.Centre(), size * 3.0f), {0, 0}},
        {"one to its right", across(around.min.x + size.x * 2, around.max.x + size.x * 3), {size.x * 2, 0}},
        {"one below it", upright(around.min.y - size.y * 4, around.max.y - size.y * 2), {0, -size.y * 2}},
        {"one too narrow, within its left edge",
         across(around.min.x + size.x / 4, around.max.x - size.x / 4),
         {size.x / 4, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // KeepWithin changes the position, so each case must begin from the same place for its
        // move to be measured from there.
        inner.position = start;
        inner.KeepWithin(each.area);
        ExpectNear(inner.WorldRect().min, around.min + each.move);
        ExpectNear(inner.WorldRect().max, around.max + each.move);
    }
    // The loop allows a difference of 0.01, which would hide a needless trip to world space and
    // back. This compares exactly.
    inner.position = start;
    inner.KeepWithin(cases[0].area);
    EXPECT_EQ(inner.position, start);  // not even a rounding away
}

}  // namespace
}  // namespace Zarnel2::Testing
