// The movements of the cup's layers, all on real time. Each does nothing for a layer that the scene left out.
//
// A layer is faded through its node's alpha, which leaves its image's colour free for the flash of a wrong cup.
#pragma once

#include "Engine/Canvas/Image.h"
#include "UI/Counter/CupLook.h"

namespace Zarnel2::UI {

inline void SetAlpha(const Ref<Image>& layer, float alpha) {
    if (layer) layer->GetNode().alpha = alpha;
}

// A newly placed thing rises into place, tipping one way and then the other. A topping also pops.
Routine NoodlePlacementRoutine(Ref<Image> noodle, const CupLook& look);
Routine ToppingPlacementRoutine(Ref<Image> topping, const CupLook& look);
Routine WrapperPlacementRoutine(Ref<Image> wrapper, const CupLook& look);

/// The mound grows under a tilted packet, which is gone again however the pour ends.
Routine SeasoningPourRoutine(Ref<Image> mound, Ref<Image> packet, const Sprite* packetSprite, const CupLook& look);

/// A gleam passes over the broth, and a little of it stays.
Routine SoupOverlaySweep(Ref<Image> overlay, const CupLook& look);

}  // namespace Zarnel2::UI
