/*
 * Builds the routines that move and fade the cup's layers. The three placements share Wobble and
 * differ in its shape; the pour and the gleam have routines of their own. Movement is computed
 * from the rest values and the progress, not from the last frame, so errors do not add up.
 */
#include "UI/Counter/CupAnimations.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {
namespace {

constexpr float PourDuration = 0.28f;

struct Key {
    float at, value;
};

// ToppingPop's times are fractions of its movement, while MoundGrowth's are seconds up to
// PourDuration.
constexpr Key ToppingPop[] = {{0, 0.8f}, {0.4f, 1.1f}, {1, 1}};
constexpr Key MoundGrowth[] = {{0, 0.65f}, {0.12f, 1.12f}, {PourDuration, 1}};

/// Runs in straight lines from key to key.
float Sample(std::span<const Key> keys, float at) {
    while (keys.size() > 2 && at >= keys[1].at) keys = keys.subspan(1);
    // Needs two keys or more, with rising times. ToppingPop at 0.7 has passed the key at 0.4, so
    // it is halfway from 1.1 to 1 and gives 1.05. Times outside the keys give the nearest end's
    // value.
    return Lerp(keys[0].value, keys[1].value, Clamp01((at - keys[0].at) / (keys[1].at - keys[0].at)));
}

// A duration of zero counts as finished, which also avoids dividing by it.
float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

struct WobbleShape {
    float duration;
    float drop;  // how far below its place it starts
    float tilt;  // degrees; it tips back by half as much
    std::span<const Key> scale;
};

Routine Wobble(Ref<Image> layer, WobbleShape shape) {
    if (!layer || shape.duration <= 0) co_return;
    Node& node = layer->GetNode();
    const AtRest position(node, node.position);
    const AtRest rotation(node, node.rotation);
    const AtRest scale(node, node.scale);
    // A tilt of -2 goes to -2 degrees at a third of the way, to +1 at two thirds, and back to 0.
    const Key tilts[] = {{0, 0}, {0.33f, shape.tilt}, {0.66f, -shape.tilt / 2}, {1, 0}};
    co_await Tween(Clock::Real, shape.duration, [&](float f) {
        // The layer may go while the tween runs, and node must not be touched after that.
        if (!layer) return;
        node.position = *position - Vec2{0, shape.drop * (1 - f)};
        node.rotation = *rotation + Sample(tilts, f);
        if (!shape.scale.empty()) node.scale = *scale * Sample(shape.scale, f);
    });
}

void HoldPacket(const Ref<Image>& packet, const Sprite* sprite, float degrees) {
    if (!packet) return;
    packet->sprite = sprite;
    packet->GetNode().rotation = degrees;
    packet->GetNode().SetActive(sprite != nullptr);
}

}  // namespace

Routine NoodlePlacementRoutine(Ref<Image> noodle, const CupLook& look) {
    return Wobble(noodle, {.duration = look.noodlePlaceDuration, .drop = 4, .tilt = -1});
}

Routine ToppingPlacementRoutine(Ref<Image> topping, const CupLook& look) {
    return Wobble(topping, {.duration = look.toppingPlaceDuration, .drop = 4, .tilt = -2, .scale = ToppingPop});
}

Routine WrapperPlacementRoutine(Ref<Image> wrapper, const CupLook& look) {
    return Wobble(wrapper, {.duration = look.wrapperPlaceDuration, .drop = 2, .tilt = -2});
}

// Reads look on each frame by reference, so look must outlive the routine.
Routine SeasoningPourRoutine(Ref<Image> mound, Ref<Image> packet, const Sprite* packetSprite, const CupLook& look) {
    if (!mound) co_return;
    const AtRest scale(mound->GetNode(), mound->GetNode().scale);
    // Runs on an early stop too, so a cut-off pour leaves no packet behind and no half-faded
    // mound.
    const Finally putAway([&] {
        HoldPacket(packet, nullptr, 0);
        SetAlpha(mound, 1);
    });
    HoldPacket(packet, packetSprite, -look.packetTiltDegrees);
    co_await Tween(Clock::Real, PourDuration, [&](float f) {
        const float elapsed = f * PourDuration;
        SetAlpha(packet, Progress(elapsed, look.packetFadeInDuration));
        SetAlpha(mound, Ease::SmoothStep(Progress(elapsed, look.moundFadeInDuration)));
        if (mound) mound->GetNode().scale = *scale * Sample(MoundGrowth, elapsed);
    });
}

Routine SoupOverlaySweep(Ref<Image> overlay, const CupLook& look) {
    if (!overlay || look.soupOverlaySweepDuration <= 0) co_return;
    const Ref<Node> node = overlay->GetNode();
    // Half the time goes to the rise to the peak and half to the fall to the resting alpha.
    const float half = look.soupOverlaySweepDuration / 2;
    node->SetActive(true);
    node->alpha = 0;
    co_await FadeTo(node, look.soupOverlayPeakAlpha, Clock::Real, half);
    co_await FadeTo(node, Clamp01(look.soupOverlayRestAlpha), Clock::Real, half);
}

}  // namespace Zarnel2::UI
