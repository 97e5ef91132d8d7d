/*
 * Loops a short show on real time: the node jumps to the item's centre, fades in, glides to the
 * goal and fades out, with a pause before and after the glide. RepeatRoutine looks both nodes up
 * again for each round and passes them to ShowOnce.
 */
#include "UI/Tutorial/DragDemonstration.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float LingerSeconds = 0.35f;
constexpr float GlideSeconds = 0.9f;

}  // namespace

Routine DragDemonstration::RepeatRoutine() {
    GetNode().alpha = 0;
    for (;;) {
        const Ref<Node> item = from(), goal = to();
        if (item && goal) co_await ShowOnce(item, goal->WorldRect().Centre());
        // This wait also runs when there is nothing to show, so the loop can't spin without
        // yielding.
        co_await WaitFor(Clock::Real, LingerSeconds);
    }
}

Routine DragDemonstration::ShowOnce(Ref<Node> item, Vec2 goal) {
    Node& hand = GetNode();
    hand.SetWorldPosition(item->WorldRect().Centre());
    if (const Ref<Image> picture = item->Get<Image>(); picture && carried) carried->sprite = picture->sprite;
    co_await FadeTo(hand, 1, Clock::Real, FadeSeconds);
    co_await WaitFor(Clock::Real, LingerSeconds);
    co_await MoveTo(hand, hand.PositionAt(goal), Clock::Real, GlideSeconds, Ease::SmoothStep);
    co_await WaitFor(Clock::Real, LingerSeconds);
    co_await FadeTo(hand, 0, Clock::Real, FadeSeconds);
}

}  // namespace Zarnel2::UI
