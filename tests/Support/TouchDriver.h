// Plays a headless game through the glass: it finds a node by name, touches the screen where that node is drawn, and
// throws a DriverError when something else lies on top.
#pragma once

#include <chrono>

#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

class DriverError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class TouchDriver : public HeadlessHost {
public:
    /// An active node by its name, or by names at any depth below one another: "PauseScreen/BackButton".
    static Node* TryFind(std::string_view path);
    static Node& Find(std::string_view path);
    /// By its name alone, whether it is active or not.
    static Node& FindAny(std::string_view name);
    /// Active, and not faded out by itself or by any group above it.
    static bool IsShown(std::string_view path);
    /// A world point at which a touch reaches the node or something below it.
    static std::optional<Vec2> ReachablePoint(const Node& node);
    static Vec2 PointOn(std::string_view path);
    static std::string PathOf(const Node& node);
    /// Of the first label on the node or below it.
    static std::string TextOf(std::string_view path);
    /// The name of the sprite on the node itself.
    static const std::string& SpriteOf(std::string_view path);

    void Wait(Seconds time);
    void WaitUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    // Each of these takes one frame.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    void CancelTouch(int finger = 0);
    void PressEscape();

    void TapAt(Vec2 point);
    void Tap(std::string_view path) { TapAt(PointOn(path)); }
    /// Down and up within one frame, as a quick click of a mouse often is.
    void QuickTap(std::string_view path);
    /// Down, and up after `time`.
    void LongTap(std::string_view path, Seconds time);
    void TapEach(std::initializer_list<std::string_view> paths);
    void DragBetween(Vec2 from, Vec2 to);
    void Drag(std::string_view from, std::string_view to);

private:
    void Touch(PointerInput::Phase phase, Vec2 point, int finger);
};

}  // namespace Zarnel2::Testing
