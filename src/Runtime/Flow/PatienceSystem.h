// One customer's patience points. It raises no events, and does not stop at 0: its owner watches `HasRunOut`.
#pragma once

#include "Domain/Domain.h"

namespace Zarnel2::Runtime {

class PatienceSystem {
public:
    int PP() const { return _pp; }
    int MaxPP() const { return _maxPP; }
    bool IsActive() const { return _active; }
    bool HasRunOut() const { return _active && _pp <= 0; }

    // Both switch the idle penalty on and the receipt decay off.
    void Start(int maxPP, int idlePenaltyAmount, float idleThresholdSeconds);
    void StartAt(int currentPP, int maxPP, int idlePenaltyAmount, float idleThresholdSeconds);
    /// Enabling it also lifts a suspension of the idle penalty.
    void SetReceiptDecay(bool enabled, int amount, float interval);
    void SetIdlePenaltySuspended(bool suspended) { _idle.enabled = !suspended; }
    /// The points stay as they are.
    void Stop() { _active = false; }

    void Tick(float dt, bool hadAnyInputThisFrame);
    /// Whatever the amount's sign, and active or not.
    void Penalize(int amount);

private:
    /// Takes `amount` points at the end of every period.
    struct Drain {
        bool enabled = false;
        int amount = 0;
        float period = 0;
        float elapsed = 0;

        bool Runs() const { return enabled && amount > 0; }
    };

    void Advance(Drain& drain, float dt);

    int _pp = 0;
    int _maxPP = 0;
    bool _active = false;
    Drain _idle, _receiptDecay;
};

namespace PatienceEmotionHelper {

// Fractions of the full patience.
inline constexpr float HappyAbove = 0.6f;
inline constexpr float SadAbove = 0.15f;

constexpr Domain::CharacterEmotion GetEmotion(float ratio) {
    if (ratio > HappyAbove) return Domain::CharacterEmotion::Happy;
    return ratio > SadAbove ? Domain::CharacterEmotion::Sad : Domain::CharacterEmotion::Disappointment;
}

constexpr Domain::CharacterEmotion GetEmotion(int pp, int maxPP) {
    return GetEmotion(static_cast<float>(pp) / static_cast<float>(maxPP > 0 ? maxPP : 1));
}

}  // namespace PatienceEmotionHelper

}  // namespace Zarnel2::Runtime
