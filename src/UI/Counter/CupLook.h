// The sprites that the cup is drawn with, and the tuning of its animations. Durations are in seconds.
#pragma once

#include <memory>

#include "Orders/BrothVisualCatalogSO.h"
#include "Orders/IngredientVisualCatalogSO.h"
#include "Orders/SeasoningVisualConfigSO.h"

namespace Zarnel2::UI {

struct CupLook {
    // What a missing catalogue would have supplied stays hidden.
    std::shared_ptr<const Runtime::IngredientVisualCatalogSO> visuals;
    std::shared_ptr<const Runtime::BrothVisualCatalogSO> brothVisuals;
    std::shared_ptr<const Runtime::SeasoningVisualConfigSO> seasoningVisuals;

    float noodlePlaceDuration = 0.17f;
    float toppingPlaceDuration = 0.2f;
    float wrapperPlaceDuration = 0.15f;

    float packetTiltDegrees = 30;
    float packetFadeInDuration = 0.05f;
    float moundFadeInDuration = 0.28f;
    // For a seasoning that has no packet to be poured from.
    float bouncePeakScale = 1.15f;
    float bounceDuration = 0.18f;

    float brothFadeDuration = 0.2f;
    float soupOverlaySweepDuration = 0.5f;
    float soupOverlayPeakAlpha = 0.4f;
    float soupOverlayRestAlpha = 0.2f;

    float wrongToppingFeedbackFadeInSeconds = 0.12f;
    float wrongToppingFeedbackBlinkSeconds = 0.28f;
    float wrongToppingFeedbackFadeOutSeconds = 0.4f;
    float wrongToppingFeedbackPeakAlpha = 0.92f;
    Color wrongToppingFeedbackTint{1, 0.25f, 0.25f, 1};

    const Sprite* IconOf(std::string_view id) const { return visuals ? visuals->Get(id) : nullptr; }
};

}  // namespace Zarnel2::UI
