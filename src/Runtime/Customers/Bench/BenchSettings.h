// What the scene sets on the vending bench. Times are in seconds.
#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Runtime/Customers/CustomerSettings.h"
#include "UI/Customers/VendingCustomerView.h"

namespace Zarnel2::Runtime {

struct BenchSettings : CustomerSettings {
    BenchSettings() { bubbleOffsets = {{0, 200}, {0, 160}}; }

    // Without either of these, the flow or the configuration, the bench seats nobody.
    Template<UI::VendingCustomerView> customerTemplate;
    Ref<Node> benchContainer;

    Vec2 seatStartPosition{0};
    Vec2 seatSpacing{0, -120};

    /// From the seat to where a customer pays.
    float walkInOffsetX = 120;
    /// From there to where a customer appears.
    float walkInStartOffsetX = 180;
    float walkInFadeInDuration = 0.25f;
    float walkInDurationMin = 0.6f, walkInDurationMax = 0.9f;
    float walkInBobAmplitude = 4;

    Ref<Image> machineGlow;
    int machineGlowBlinkCount = 3;
    float machineGlowPulseDuration = 0.6f;
    float machineGlowPeakAlpha = 0.5f;

    Ref<AudioSource> paymentBeepSfx, paymentDingSfx;
    Vec2 bubbleContentOffsetAtMachine{150, 0};
    float paymentBubbleFloatPx = 7;
    /// Each way.
    float paymentBubbleFloatDuration = 0.1f;
    float paymentBubbleScalePeak = 1.04f;
    float paymentBubbleScaleUpDuration = 0.08f, paymentBubbleScaleDownDuration = 0.1f;

    /// How long the second seat stays empty after the first customer is sure to have sat down.
    float refillSecondSlotMargin = 0.2f;
};

}  // namespace Zarnel2::Runtime
