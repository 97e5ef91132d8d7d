/*
 * Turns node paths into touches and runs the game frame by frame while they take effect. A path
 * resolves to an active node, the node to a world point that a hit test confirms, and the point to
 * a screen position that is queued before the step that consumes it. Lookups read the scene as it
 * stands at the call, so a target that is still appearing or moving needs a wait first.
 */
#include "Support/TouchDriver.h"

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"

namespace Zarnel2::Testing {

Node* TouchDriver::TryFind(std::string_view path) {
    Node* node = &Scene::Root();
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash, clamped for the last name, which has no slash. For
        // "PauseScreen/BackButton" the first pass removes 12 characters and the second min(11,
        // 10), which leaves the path empty and ends the loop.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        node = node->FindNamed(name, Search::ActiveOnly);
    }
    return node;
}

Node& TouchDriver::Find(std::string_view path) {
    if (Node* node = TryFind(path)) return *node;
    throw DriverError(fmt::format("no active node is called {}", path));
}

Node& TouchDriver::FindAny(std::string_view name) {
    if (Node* node = Scene::Root().FindNamed(name, Search::IncludeInactive)) return *node;
    throw DriverError(fmt::format("no node is called {}", name));
}

bool TouchDriver::IsShown(std::string_view path) {
    const Node* node = TryFind(path);
    // A missing node starts at zero and so counts as not shown.
    float alpha = node ? 1 : 0;
    for (; node; node = node->Parent()) alpha *= node->alpha;
    return alpha > 0.01f;
}

std::optional<Vec2> TouchDriver::ReachablePoint(const Node& node) {
    const Rect rect = node.WorldRect();
    // The centre is tried first, then points a quarter in from the edges, so a node that is partly
    // covered can still be touched.
    for (const float y : {0.5f, 0.25f, 0.75f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 point = rect.PointAt({x, y});
            const Node* hit = Canvas::HitTest(point);
            if (hit && hit->IsSelfOrDescendantOf(node) && Canvas::GetViewport().Visible().Contains(point)) return point;
        }
    }
    return std::nullopt;
}

Vec2 TouchDriver::PointOn(std::string_view path) {
    const Node& node = Find(path);
    if (const auto point = ReachablePoint(node)) return *point;
    const Node* hit = Canvas::HitTest(node.WorldRect().Centre());
    throw DriverError(fmt::format("a touch on {} reaches {}", path, hit ? PathOf(*hit) : "nothing"));
}

std::string TouchDriver::PathOf(const Node& node) {
    // The root contributes an empty string, so a path starts with a slash, as in
    // "/GameScreen/Cup".
    return node.Parent() ? PathOf(*node.Parent()) + '/' + node.name : "";
}

std::string TouchDriver::TextOf(std::string_view path) {
    return Find(path).GetInChildren<Label>()->Text();
}

const std::string& TouchDriver::SpriteOf(std::string_view path) {
    return Find(path).Get<Image>()->sprite->name;
}

void TouchDriver::Wait(Seconds time) {
    // Rounds to the nearest whole frame, so a time below half a frame takes no step.
    for (long frames = std::lround(time.count() / FrameTime); frames > 0; --frames) Step();
}

void TouchDriver::WaitUntil(const std::function<bool()>& condition, Seconds limit) {
    for (float waited = 0; !condition(); waited += FrameTime) {
        // The condition is checked before the limit, so one that comes true on the last step still
        // passes.
        if (waited > limit.count()) throw DriverError(fmt::format("still waiting after {} s", limit.count()));
        Step();
    }
}

void TouchDriver::Touch(PointerInput::Phase phase, Vec2 point, int finger) {
    GetApp().Queue(PointerInput{phase, finger, Canvas::GetViewport().WorldToScreen(point)});
    Step();
}

void TouchDriver::Press(Vec2 point, int finger) {
    Touch(PointerInput::Phase::Down, point, finger);
}

void TouchDriver::MoveTo(Vec2 point, int finger) {
    Touch(PointerInput::Phase::Move, point, finger);
}

void TouchDriver::Release(Vec2 point, int finger) {
    Touch(PointerInput::Phase::Up, point, finger);
}

void TouchDriver::CancelTouch(int finger) {
    Touch(PointerInput::Phase::Cancel, Vec2{0}, finger);
}

void TouchDriver::PressEscape() {
    GetApp().Queue(KeyInput::Escape);
    Step();
}

void TouchDriver::TapAt(Vec2 point) {
    Press(point);
    Release(point);
}

void TouchDriver::QuickTap(std::string_view path) {
    const Vec2 point = Canvas::GetViewport().WorldToScreen(PointOn(path));
    // Both events are queued before the one step, so the game receives them in the same frame.
    GetApp().Queue(PointerInput{PointerInput::Phase::Down, 0, point});
    GetApp().Queue(PointerInput{PointerInput::Phase::Up, 0, point});
    Step();
}

void TouchDriver::LongTap(std::string_view path, Seconds time) {
    // Found once before the press, so the release lands on the same spot even if the node moves or
    // shrinks while held.
    const Vec2 point = PointOn(path);
    Press(point);
    Wait(time);
    Release(point);
}

void TouchDriver::TapEach(std::initializer_list<std::string_view> paths) {
    // Each path is looked up in its turn, so one tap may reveal the target of the next.
    for (const std::string_view path : paths) Tap(path);
}

void TouchDriver::DragBetween(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(Lerp(from, to, 0.5f));
    MoveTo(to);
    Release(to);
}

void TouchDriver::Drag(std::string_view from, std::string_view to) {
    // The start must be reachable by touch, but the end is just the centre of its node and may be
    // covered.
    DragBetween(PointOn(from), Find(to).WorldRect().Centre());
}

}  // namespace Zarnel2::Testing
