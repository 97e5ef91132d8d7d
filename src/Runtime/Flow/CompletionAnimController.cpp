/*
 * Runs the bowl's celebration as one restartable coroutine. `Play` starts `Celebrate`, which
 * raises the playing flag, notes the bowl's rest position and scale, and awaits one of two
 * sequences built from the smaller routines. These take the rest pose from `AtRest`, not from the
 * moving node.
 */
#include "Runtime/Flow/CompletionAnimController.h"

#include "Engine/Scene/Motion.h"

namespace Zarnel2::Runtime {

void CompletionAnimController::Play(Domain::ServiceType type, std::function<void()> onRevealBroth,
                                    std::function<void()> onComplete) {
    // Both callbacks still run, at once and with the reveal first, so the caller's flow goes on
    // without the animation.
    if (!bowlRoot || !IsLive()) {
        Stop();
        if (onRevealBroth) onRevealBroth();
        if (onComplete) onComplete();
        return;
    }
    // Held across the restart, so that the bowl goes on from where an abandoned sequence left it.
    const AtRest position(*bowlRoot, bowlRoot->position);
    const AtRest scale(*bowlRoot, bowlRoot->scale);
    RestartRoutine(_routine, Celebrate(type, std::move(onRevealBroth), std::move(onComplete)));
}

void CompletionAnimController::HideLid() {
    if (lidImage) {
        // Zeroed as well as deactivated, because `LidAppearOnBowl` activates the node without
        // touching alpha, and an old value could show before the fade's first step.
        lidImage->color.a = 0;
        lidImage->GetNode().SetActive(false);
    }
    HideSteam();
}

void CompletionAnimController::HideSteam() {
    for (const Ref<EffectPlayer>& steam : steamVfx) {
        if (!steam) continue;
        steam->Stop();
        steam->GetNode().SetActive(false);
    }
}

void CompletionAnimController::ShowSteam() {
    for (const Ref<EffectPlayer>& steam : steamVfx) {
        if (!steam) continue;
        steam->GetNode().SetActive(true);
        steam->Play();
    }
}

Routine CompletionAnimController::Celebrate(Domain::ServiceType type, std::function<void()> onRevealBroth,
                                            std::function<void()> onComplete) {
    {
        // The flag and both guards live in this inner block, so they are released before
        // `onComplete` runs.
        const Flag::Hold playing = _playing.Raise();
        const AtRest position(*bowlRoot, bowlRoot->position);
        const AtRest scale(*bowlRoot, bowlRoot->scale);
        if (type == Domain::ServiceType::EatIn) {
            co_await EatInSequence(onRevealBroth, *scale);
        } else {
            co_await SealGoSequence(*scale);
        }
    }
    if (onComplete) onComplete();
}

Routine CompletionAnimController::EatInSequence(std::function<void()> onRevealBroth, float restScale) {
    HideSteam();
    // With the default 0.6, a bowl that rests at scale 1.5 shrinks to 0.9 and then grows back to
    // 1.5.
    co_await ScaleTo(bowlRoot, restScale * eatInScaleMin, Clock::Game, eatInScaleDownDuration, Ease::SmoothStep);
    co_await ScaleTo(bowlRoot, restScale, Clock::Game, eatInScaleUpDuration, Ease::SmoothStep);
    co_await Lean(hotWaterMachine, eatInLeanPixels);
    if (onRevealBroth) onRevealBroth();
    ShowSteam();
    co_await HoldAndReturn();
    if (eatInBounceScale > 1) co_await Pulse(bowlRoot, Clock::Game, {eatInBounceScale, eatInBounceDuration});
}

Routine CompletionAnimController::SealGoSequence(float restScale) {
    co_await ScaleTo(bowlRoot, restScale * popScale, Clock::Game, popDuration / 2, Ease::SmoothStep);
    co_await ScaleTo(bowlRoot, restScale, Clock::Game, popDuration / 2, Ease::SmoothStep);
    if (lidRack) co_await LidRackPop();
    if (lidImage) co_await LidAppearOnBowl();
    co_await HoldAndReturn();
}

Routine CompletionAnimController::Lean(Ref<Node> target, float distance) {
    if (!bowlRoot) co_return;
    const Vec2 toTarget = target ? target->WorldPosition() - bowlRoot->WorldPosition() : Vec2{0};
    // A zero vector can't be normalized, so a missing target, or one at the bowl's own position,
    // gives no direction and the bowl moves to its rest position. An offset of (60, 80) gives
    // (0.6, 0.8), and so a 50-pixel lean of (30, 40).
    const Vec2 direction = toTarget == Vec2{0} ? toTarget : glm::normalize(toTarget);
    co_await MoveTo(bowlRoot, RestPosition() + direction * distance, Clock::Game, leanDuration, Ease::Out);
}

Routine CompletionAnimController::HoldAndReturn() {
    co_await WaitFor(Clock::Game, holdDuration);
    co_await MoveTo(bowlRoot, RestPosition(), Clock::Game, returnDuration, Ease::In);
}

Routine CompletionAnimController::LidRackPop() {
    // Taken before the pop, so that the second tween has the original size to return to.
    const AtRest rest(*lidRack, lidRack->scale);
    co_await ScaleTo(lidRack, *rest * lidRackPopScale, Clock::Game, lidRackPopUpDuration, Ease::Out);
    co_await ScaleTo(lidRack, *rest, Clock::Game, lidRackPopBackDuration, Ease::OutBack);
}

Routine CompletionAnimController::LidAppearOnBowl() {
    lidImage->GetNode().scale = 1;
    lidImage->GetNode().SetActive(true);
    co_await Tween(Clock::Game, lidFadeInDuration, Ease::SmoothStep, [this](float f) {
        if (lidImage) lidImage->color.a = lidFinalAlpha * f;
    });
}

Vec2 CompletionAnimController::RestPosition() const {
    // `Celebrate` holds a guard on the same value, so during a sequence this gives the position
    // from before the lean, which `HoldAndReturn` needs.
    return bowlRoot ? *AtRest(*bowlRoot, bowlRoot->position) : Vec2{0};
}

}  // namespace Zarnel2::Runtime
