/*
 * Runs the canvas with simulated touches and compares what nodes hear, hit, draw and measure with
 * what is expected. The fixture starts a driver for each test, and tests add nodes under the
 * scene's root and then tap, drag or step. Handlers and subscriptions write into one shared
 * string, so a single comparison covers both what happened and in which order. Drawn items are
 * read after a step, while hit tests see a changed node at once.
 */
#include <gtest/gtest.h>

#include "Engine/Canvas/Build.h"
#include "Engine/Canvas/Dropdown.h"
#include "Engine/Canvas/TextField.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {
namespace {

// Records pointer events as "node:event " in a string that it only refers to, so the string has to
// outlive the component. Several listeners share one string, which keeps the order of events
// between nodes. Drag moves are left out, so the story does not depend on how many there are.
struct Listener : Component, ClickHandler, DragHandler, DropHandler {
    explicit Listener(std::string& into) : story(into) {}

    void Tell(std::string_view what) { story += GetNode().name + ':' + std::string(what) + ' '; }
    void OnPointerClick(const PointerEvent&) override { Tell("click"); }
    void OnBeginDrag(const PointerEvent&) override { Tell("begin"); }
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { Tell("end"); }
    void OnDrop(const PointerEvent& event) override { Tell("drop-" + event.dragged->name); }

    std::string& story;
};

class Canvases : public testing::Test {
protected:
    void SetUp() override { game.Start(); }
    // The squares are 200 wide, so nodes placed 300 apart never overlap and a touch at one's
    // centre belongs to it alone.
    Node& Square(Node& parent, std::string name, float x) {
        return AddHitArea(parent, std::move(name), Offset(x, 0).Sized(200, 200));
    }

    std::string story;
    TouchDriver game;
};

// Both fingers are over Zone at the end, but only the released one drops there. The cancelled drag
// still gets its end, and the tap that follows shows that A can be clicked again.
TEST_F(Canvases, EachFingerDropsBeforeItsDragEndsAndACancelledOneDropsNothing) {
    for (const auto& [name, x] : {std::pair{"A", -300.0f}, {"B", 0.0f}, {"Zone", 300.0f}}) {
        Square(Scene::Root(), name, x).Add<Listener>(story);
    }
    game.Press({-300, 0}, 0);
    game.Press({0, 0}, 1);
    game.MoveTo({300, 0}, 0);
    game.MoveTo({300, 0}, 1);
    game.Release({300, 0}, 1);
    game.CancelTouch(0);
    game.Tap("A");
    EXPECT_EQ(story, "A:begin B:begin Zone:drop-B B:end A:end A:click ");
}

TEST_F(Canvases, HitsAndDrawingFollowGroupsAndNestedSortingOrders) {
    Node& backGroup = AddNode(Scene::Root(), "BackGroup");
    Node& frontGroup = AddNode(Scene::Root(), "FrontGroup");
    Wash& back = AddWash(backGroup, "Back", Color::Rgb(0xFF0000));
    Wash& front = AddWash(frontGroup, "Front", Color::Rgb(0x00FF00));
    back.hitTarget = front.hitTarget = true;
    // The step has to come first, because the list of drawn items is that of the last frame. Its
    // last item is the one in front.
    const auto expectOnTop = [&](const Wash& wash) {
        game.Step();
        EXPECT_EQ(Canvas::HitTest({0, 0}), &wash.GetNode());
        EXPECT_EQ(game.Drawn().items.back().color, wash.color);
    };

    // With equal orders the later sibling is in front. A node's own order then replaces its
    // group's instead of adding to it: -1 within a group of 5 falls behind the other group at 0,
    // where a sum of 4 would stay ahead.
    expectOnTop(front);
    backGroup.sortingOrder = 5;
    expectOnTop(back);
    back.GetNode().sortingOrder = -1;
    expectOnTop(front);

    frontGroup.alpha = 0;
    EXPECT_EQ(Canvas::HitTest({0, 0}), &front.GetNode()) << "an invisible group still blocks";
    frontGroup.blocksHits = false;
    expectOnTop(back);
}

// A walk that draws passes over what would draw nothing, so it must not miss the moment that changes.
TEST_F(Canvases, AHitAreaIsDrawnOnceItHasASpriteAndAClearImageOnceItIsNot) {
    const Sprite sprite{.name = "dot", .size = Vec2{10}};
    Image& image = *Square(Scene::Root(), "Area", 0).Get<Image>();
    // Counts by the sprite's address, so that other items in the frame do not matter.
    const auto drawn = [&] {
        game.Step();
        return std::count_if(game.Drawn().items.begin(), game.Drawn().items.end(), [&](const DrawItem& item) {
            const auto* draw = std::get_if<SpriteDraw>(&item.content);
            return draw && draw->sprite == &sprite;
        });
    };

    EXPECT_EQ(drawn(), 0);
    image.sprite = &sprite;
    EXPECT_EQ(drawn(), 1);
    image.color.a = 0;
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(Canvas::HitTest({0, 0}), &image.GetNode()) << "a clear hit area is still hit";
    image.color.a = 1;
    EXPECT_EQ(drawn(), 1);
}

// Of the four gestures only the first clicks: 60 is still within the 100 from the centre to the
// edge. The others release outside, press outside, or meet a group that is not interactable.
TEST_F(Canvases, AButtonNeedsPressAndReleaseOnItselfAndAnInteractableGroup) {
    Node& group = AddNode(Scene::Root(), "Group");
    int clicks = 0;
    const Subscription counting = Square(group, "Button", 0).Add<Button>().OnClick.Subscribe([&] { ++clicks; });
    game.DragBetween({0, 0}, {60, 0});
    game.DragBetween({0, 0}, {400, 0});
    game.DragBetween({400, 0}, {0, 0});
    group.interactable = false;
    game.Tap("Button");
    EXPECT_EQ(clicks, 1);
}

// The notch leaves 960 of 1200 pixels, which puts half a pixel to a unit. The band's top at 1180
// units is therefore 590 pixels below the notch. World y points up, so the rectangle's minimum is
// its lower edge, and that must reach the bottom of the screen.
TEST_F(Canvases, TheStageKeepsClearOfANotchAndABandRunsToTheEdges) {
    const Node& band = AddNode(Scene::Root(), "Band", BandBelow(1180));
    const Viewport viewport{.pixels = {540, 1200}, .notches = {.top = 240}};
    game.GetApp().Resize(viewport);
    EXPECT_EQ(viewport.WorldToScreen(At(0, 0).position), Vec2(0, 240));
    EXPECT_EQ(viewport.WorldToScreen(band.WorldRect().PointAt({0, 1})), Vec2(0, 240 + 590));
    EXPECT_GE(viewport.WorldToScreen(band.WorldRect().min).y, 1200);
}

// The child hangs from the parent's right edge, 100 from its centre, and its pivot on the left
// puts its own centre at 110. Doubled that is 220, turned by 90 degrees it points up, and the
// parent's place at 100 makes it (100, 220).
TEST_F(Canvases, PointsConvertThroughAnchorsPivotsScaleAndRotation) {
    Node& parent = Square(Scene::Root(), "Parent", 100);
    parent.scale = 2;
    parent.rotation = 90;
    Node& child = AddNode(parent, "Child", {.size = Vec2{20, 20}, .anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}});
    child.pivot = {0, 0.5f};
    EXPECT_LT(glm::distance(child.WorldRect().Centre(), {100, 220}), 0.01f);
    child.SetWorldPosition({7, 9});
    EXPECT_LT(glm::distance(child.WorldPosition(), {7, 9}), 0.01f);
}

// Each run is written as its text and a bar, with a star before it if bold. A tag left open still
// applies, while a stray, unfinished or malformed one is shown as typed. Each byte that is not
// valid UTF-8 becomes one replacement character, so a surrogate encoded in three bytes gives
// three.
TEST_F(Canvases, BrokenMarkupAndInvalidTextAreShownRatherThanLost) {
    Label& label = AddLabel(Scene::Root(), "Label", {.bold = false, .markup = true}, {}, Centred());
    const std::pair<std::string_view, std::string_view> cases[] = {{"a<b>b</b>c", "a|*b|c|"},
                                                                   {"<color=#ff0000>red", "red|"},
                                                                   {"a</b><b", "a</b><b|"},
                                                                   {"<color=#12>x</color>", "<color=#12>x</color>|"},
                                                                   {"\xE3\x81z\xFF", "\uFFFD\uFFFDz\uFFFD|"},
                                                                   {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD|"}};
    for (const auto& [text, expected] : cases) {
        label.SetText(text);
        std::string runs;
        for (const TextRun& run : label.Shaped().block.runs) runs += (run.bold ? "*" : "") + run.text + '|';
        EXPECT_EQ(runs, expected);
    }
}

// The preferred width is that of the text before shrinking, so it may exceed the 200 units of the
// box. A hundred letters would need a smaller font than the minimum, and the size stops at 20.
TEST_F(Canvases, ALabelShrinksToFitButNotBelowItsMinimum) {
    Label& label = AddLabel(Scene::Root(), "Label", {.fontSize = 60, .minFontSize = 20}, {}, Centred().Sized(200, 100));
    label.SetText("0123456789");
    EXPECT_LE(label.Shaped().size.x, 200);
    EXPECT_GT(label.Shaped().block.fontSize, 30);
    EXPECT_GT(label.PreferredWidth(), 300);
    label.SetText(std::string(100, 'x'));
    EXPECT_EQ(label.Shaped().block.fontSize, 20);
}

// Does without the fixture, since the counting ruler has to be in place before the game starts.
// The ruler is declared first and so outlives the driver that points to it. Asking for width and
// shape costs one measurement, and the changed size and the changed text cost one more each.
TEST(Labels, ATextIsMeasuredOnceForItsWidthAndItsDrawingAndAgainForANewTextOrSize) {
    struct CountingRuler : RoughRuler {
        Vec2 Measure(const TextBlock& block) override {
            ++measures;
            return RoughRuler::Measure(block);
        }
        int measures = 0;
    } ruler;
    TouchDriver game;
    game.textRuler = &ruler;
    game.Start();
    Label& label = AddLabel(Scene::Root(), "Label", {.fontSize = 40}, {}, Centred().Sized(600, 100));

    label.SetText("Soy");
    const float width = label.PreferredWidth();
    EXPECT_EQ(label.Shaped().size.x, width);
    EXPECT_EQ(ruler.measures, 1);

    label.style.fontSize = 80;
    EXPECT_GT(label.PreferredWidth(), width);
    label.SetText("Soy sauce");
    EXPECT_GT(label.Shaped().size.x, 2 * width);
    EXPECT_EQ(label.PreferredWidth(), label.Shaped().size.x);
    EXPECT_EQ(ruler.measures, 3);
}

// The line break is dropped, and an unfinished composition may run past the limit of 3 while it is
// typed. The press elsewhere takes it over and cuts the four characters to three, so the limit
// counts characters and not bytes.
TEST_F(Canvases, ATextFieldShowsTheCompositionAndEndsOnAPressElsewhereWithinItsLimit) {
    Node& node = Square(Scene::Root(), "Field", 0);
    TextField& field = node.Add<TextField>();
    field.textLabel = AddLabel(node, "Text", {}, {}, Filling());
    field.characterLimit = 3;
    const Subscription ending = field.OnEndEdit.Subscribe([&](const std::string& text) { story += text; });

    game.Tap("Field");
    game.GetApp().Queue(TextInput{.text = "麺\n屋", .composition = "さん"});
    game.Step();
    EXPECT_TRUE(game.keyboard.shown);
    EXPECT_EQ(field.textLabel->Text(), "麺屋さん");
    game.TapAt({400, 400});
    EXPECT_EQ(story, "麺屋さ");
    EXPECT_FALSE(game.keyboard.shown);
}

// Three rows of 120 need 360 units, far more than is left beneath a dropdown at 1850, so the tap
// on the last row succeeds only if the list is moved. The second opening ends with a press
// elsewhere, which closes the list and reports no choice.
TEST_F(Canvases, ADropdownAtTheFootOfTheScreenKeepsItsListInReach) {
    Dropdown& dropdown = AddHitArea(Scene::Root(), "Dropdown", At(540, 1850).Sized(300, 120)).Add<Dropdown>();
    dropdown.rowTemplate = [](Node& list) -> Button& { return AddButton(list, "", "", Centred().Sized(300, 120)); };
    dropdown.SetOptions({"a", "b", "c"});
    const Subscription choosing = dropdown.OnValueChanged.Subscribe([&](int index) { story += std::to_string(index); });

    game.Tap("Dropdown");
    game.Tap("Option2");
    game.Tap("Dropdown");
    game.TapAt({-400, 800});
    EXPECT_EQ(story, "2");
    EXPECT_FALSE(game.TryFind("Option0"));
}

}  // namespace
}  // namespace Zarnel2::Testing
