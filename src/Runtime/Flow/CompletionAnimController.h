// The cup's celebration after a perfect serve, on game time: hot water and steam to eat in, a lid to take away.
#pragma once

#include <functional>
#include <vector>

#include "Domain/Domain.h"
#include "Engine/Canvas/EffectPlayer.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Core/Guards.h"

namespace Zarnel2::Runtime {

class CompletionAnimController : public Component {
public:
    // A missing reference shortens the animation. The lid and each steam effect need a node of their own.
    Ref<Node> bowlRoot;
    Ref<Node> hotWaterMachine;
    Ref<Node> lidRack;
    Ref<Image> lidImage;
    std::vector<Ref<EffectPlayer>> steamVfx;

    float leanPixels = 10;
    float leanDuration = 0.22f;
    float holdDuration = 0.3f;
    float returnDuration = 0.18f;

    float eatInScaleMin = 0.6f;
    float eatInScaleDownDuration = 0.2f;
    float eatInScaleUpDuration = 0.3f;
    float eatInLeanPixels = 50;
    float eatInBounceScale = 1.08f;
    float eatInBounceDuration = 0.2f;

    float popScale = 1.03f;
    float popDuration = 0.2f;
    float lidRackPopScale = 1.1f;
    float lidRackPopUpDuration = 0.12f;
    float lidRackPopBackDuration = 0.12f;
    float lidFadeInDuration = 0.2f;
    float lidFinalAlpha = 1;

    /// Either callback may be empty. A sequence that is still running is abandoned, and never calls back.
    void Play(Domain::ServiceType type, std::function<void()> onRevealBroth, std::function<void()> onComplete);
    bool IsPlaying() const { return _playing.IsSet(); }
    /// Abandons the sequence and puts the bowl back at rest.
    void Stop() { _routine.Stop(); }

    /// The steam goes with it.
    void HideLid();
    void HideSteam();

    /// A slight lean, as a step of a sequence.
    Routine LeanTo(Ref<Node> target) { return Lean(target, leanPixels); }

private:
    void OnCreate() override { HideLid(); }

    Routine Celebrate(Domain::ServiceType type, std::function<void()> onRevealBroth, std::function<void()> onComplete);
    Routine EatInSequence(std::function<void()> onRevealBroth, float restScale);
    Routine SealGoSequence(float restScale);
    Routine Lean(Ref<Node> target, float distance);
    Routine HoldAndReturn();
    Routine LidRackPop();
    Routine LidAppearOnBowl();
    void ShowSteam();
    Vec2 RestPosition() const;

    RoutineHandle _routine;
    Flag _playing;
};

}  // namespace Zarnel2::Runtime
