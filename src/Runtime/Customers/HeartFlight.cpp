/*
 * Plays a customer's thanks: Celebrate bounces the portrait, then SendHeart pops an icon over the
 * customer, flies it to the counter and bounces that too. SpawnIcon and FlyTo both aim by world
 * centres, so the icon and its goal need not share a parent.
 */
#include "Runtime/Customers/HeartFlight.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::Runtime {
namespace {

constexpr Vec2 HeartSize{100, 100};
constexpr Vec2 ServeHeartOffset{0, 60};

}  // namespace

Routine HeartFlight::Celebrate(Ref<Node> customer, Ref<Node> portrait) const {
    co_await Bounce(portrait);
    co_await SendHeart(customer, ServeHeartOffset);
}

Routine HeartFlight::Bounce(Ref<Node> portrait) const {
    return Pulse(portrait, Clock::Real, {orderCompleteBounceScale, orderCompleteBounceDuration});
}

Routine HeartFlight::SendHeart(Ref<Node> customer, Vec2 offset) const {
    if (!heartIconTemplate || !candyOverlayParent || !customer) co_return;
    {
        // The braces end the heart's scope on arrival, before the counter starts to bounce.
        const ScopedNode heart = SpawnIcon(heartIconTemplate, *customer, offset);
        heart->sortingOrder = heartSortOrder;
        heart->size = HeartSize;
        heart->scale = 0;
        // Each half of the pop gets half the time: by default 0.125 seconds up to 1.3 and 0.125
        // back to 1.
        co_await ScaleTo(*heart, orderCompleteHeartPopPeak, Clock::Real, orderCompleteHeartPopDuration / 2, Ease::Out);
        co_await ScaleTo(*heart, 1, Clock::Real, orderCompleteHeartPopDuration / 2, Ease::In);
        co_await FlyTo(*heart, heartCounterTarget, orderCompleteHeartFlyDuration);
    }
    const PulseShape counterBounce{orderCompleteCounterBounceScale, orderCompleteCounterBounceDuration};
    co_await Pulse(heartCounterTarget, Clock::Real, counterBounce);
}

ScopedNode HeartFlight::SpawnIcon(const Template<Image>& iconTemplate, const Node& origin, Vec2 offset) const {
    Node& icon = candyOverlayParent->Instantiate(iconTemplate).GetNode();
    icon.position = icon.PositionAt(origin.WorldRect().Centre()) + offset;
    return ScopedNode(icon);
}

Routine HeartFlight::FlyTo(Ref<Node> icon, Ref<Node> target, float duration) {
    if (!icon || !target) co_return;
    const Vec2 start = icon->position;
    // Both nodes are tested at each step, as either may go during the flight; the tween then runs
    // out its time without moving anything.
    co_await Tween(Clock::Real, duration, Ease::SmoothStep, [&](float f) {
        if (icon && target) icon->position = Lerp(start, icon->PositionAt(target->WorldRect().Centre()), f);
    });
}

}  // namespace Zarnel2::Runtime
