// A pleased customer's thanks: a bounce, and a heart that pops out and flies to the counter. All on real time.
#pragma once

#include "Engine/Canvas/Image.h"

namespace Zarnel2::Runtime {

struct HeartFlight {
    Template<Image> heartIconTemplate;
    Ref<Node> heartCounterTarget;
    /// The parent of the flying icons. The queue puts its container here when the scene leaves it empty.
    Ref<Node> candyOverlayParent;
    int heartSortOrder = 6;

    float orderCompleteBounceDuration = 0.2f;
    float orderCompleteBounceScale = 1.08f;
    float orderCompleteHeartPopDuration = 0.25f;
    float orderCompleteHeartPopPeak = 1.3f;
    float orderCompleteHeartFlyDuration = 0.35f;
    float orderCompleteCounterBounceScale = 1.1f;
    float orderCompleteCounterBounceDuration = 0.15f;

    /// There is a heart to show and somewhere for it to go.
    bool IsReady() const { return heartIconTemplate && heartCounterTarget && candyOverlayParent; }

    /// The whole of it, for a perfect serve.
    Routine Celebrate(Ref<Node> customer, Ref<Node> portrait) const;
    Routine Bounce(Ref<Node> portrait) const;
    /// Pops a heart at `offset` from the customer's centre, flies it to the counter and bounces the counter.
    Routine SendHeart(Ref<Node> customer, Vec2 offset) const;

    /// A new icon under `candyOverlayParent`, which must be set, at `offset` from the centre of `origin`.
    ScopedNode SpawnIcon(const Template<Image>& iconTemplate, const Node& origin, Vec2 offset) const;
    /// Flies an icon to the centre of `target`, following it if it moves.
    static Routine FlyTo(Ref<Node> icon, Ref<Node> target, float duration);
};

}  // namespace Zarnel2::Runtime
