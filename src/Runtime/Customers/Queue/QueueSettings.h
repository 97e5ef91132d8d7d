// What the scene sets on the queue: its references and its tuning. Any reference may be left empty.
#pragma once

#include "Runtime/Customers/CustomerSettings.h"
#include "Runtime/Customers/HeartFlight.h"
#include "Runtime/Customers/VendingBench.h"
#include "UI/Customers/QueueCustomerView.h"

namespace Zarnel2::Runtime {

struct QueueSettings : CustomerSettings {
    QueueSettings() { bubbleOffsets = {{0, 200}, {0, 160}, {0, 120}, {0, 100}, {0, 80}}; }

    Template<UI::QueueCustomerView> customerTemplate;
    /// The parent of the views. A HorizontalLayout on it says where the slots are.
    Ref<Node> queueContainer;
    Ref<VendingBench> vending;

    // Rolling
    float chanceReceipt = 0.4f;
    bool useCandySpawnRules = true;

    /// By slot, front first.
    std::vector<float> slotScales{1, 0.95f, 0.9f};
    /// A queue that is too long for its container is drawn at this scale, or at less when it still does not fit.
    float longQueueScale = 1;

    // Idle motion
    float idleBreathScale = 0.015f;
    float idleBreathPeriodMin = 1.6f, idleBreathPeriodMax = 2.2f;
    float weightShiftPx = 3;
    float weightShiftPeriodMin = 2.5f, weightShiftPeriodMax = 4;
    float coinFloatPx = 2, coinFloatPeriod = 1.2f;
    float receiptBounceIntervalMin = 4, receiptBounceIntervalMax = 6;
    float receiptBouncePx = 2, receiptBounceAnimDuration = 0.2f;
    float receiptPulseScale = 1.06f;
    float receiptPulseIntervalMin = 6, receiptPulseIntervalMax = 10;
    float receiptPulseAnimDuration = 0.5f;

    /// The bench's customers send their hearts with it too.
    HeartFlight heartFlight;

    // Candy
    Template<Image> candyIconTemplate;
    Ref<Node> candySource;
    float candyFlyDuration = 0.38f;
    Vec2 heartOffset{0, 80};

    // Coming and going
    float shiftDuration = 0.5f;
    float shiftOvershoot = 0.08f;
    /// The least that a move-up lasts.
    float entryDuration = 1;
    float stepInOffsetY = 12;
    float stepInDurationMin = 0.25f, stepInDurationMax = 0.35f;
    float stepInScaleFrom = 0.98f;
    float regenerateQueueSlotStaggerSeconds = 0.07f;

    // The heart flight, for other components to read.
    const Template<Image>& OrderCompletionHeartTemplate() const { return heartFlight.heartIconTemplate; }
    Ref<Node> OrderCompletionHeartCounterTarget() const { return heartFlight.heartCounterTarget; }
    Ref<Node> OrderCompletionHeartFlyParent() const {
        return heartFlight.candyOverlayParent ? heartFlight.candyOverlayParent : queueContainer;
    }
    float OrderCompleteBounceDuration() const { return heartFlight.orderCompleteBounceDuration; }
    float OrderCompleteBounceScale() const { return heartFlight.orderCompleteBounceScale; }
    float OrderCompleteHeartPopDuration() const { return heartFlight.orderCompleteHeartPopDuration; }
    float OrderCompleteHeartPopPeak() const { return heartFlight.orderCompleteHeartPopPeak; }
    float OrderCompleteHeartFlyDuration() const { return heartFlight.orderCompleteHeartFlyDuration; }
    float OrderCompleteCounterBounceScale() const { return heartFlight.orderCompleteCounterBounceScale; }
    float OrderCompleteCounterBounceDuration() const { return heartFlight.orderCompleteCounterBounceDuration; }
};

}  // namespace Zarnel2::Runtime
