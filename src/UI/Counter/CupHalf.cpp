/*
 * Draws one side of the cup from ingredient ids and remembers the last id of each layer. Repeating
 * an id redraws its layer without a new placement animation; a new id that is not empty starts
 * one, run by the owner. The mound and the broth take turns: revealing the broth hides the mound.
 */
#include "UI/Counter/CupHalf.h"

#include "Engine/Scene/Motion.h"
#include "UI/Counter/CupAnimations.h"

namespace Zarnel2::UI {
namespace {

void Show(const Ref<Image>& layer, const Sprite* sprite) {
    if (layer) layer->sprite = sprite;
    SetAlpha(layer, sprite ? 1 : 0);
}

/// Notes `id` as drawn, and tells whether it differs from what was drawn before.
bool Replace(std::string& drawn, const std::string& id) {
    // An empty id is noted as well, so the same ingredient placed again after a clearing counts as
    // new.
    if (drawn == id) return false;
    drawn = id;
    return true;
}

}  // namespace

void CupHalf::ShowNoodle(const std::string& id) {
    if (Replace(_noodle, id) && !id.empty()) _owner.StartRoutine(NoodlePlacementRoutine(noodleImage, _look));
    Show(noodleImage, _look.visuals ? _look.visuals->GetNoodleBowl(id, _side) : nullptr);
    if (debugText) debugText->SetText(id);
}

void CupHalf::ShowSeasoning(const std::string& id, bool brothRevealed) {
    if (Replace(_seasoning, id)) {
        // Comes before the mound is drawn, because a stopped pour sets the mound's alpha to 1,
        // which must not outlast an empty seasoning.
        _pour.Stop();
        if (!id.empty()) AnimateNewSeasoning(id);
    }
    if (brothRevealed) {
        Show(moundImage, nullptr);
    } else {
        ShowMound(id);
    }
    ShowBroth(id, brothRevealed);
}

void CupHalf::ShowTopping(std::size_t slot, const std::string& id, bool haunted) {
    const Ref<Image>& layer = toppings[slot];
    if (Replace(_toppings[slot], id) && !id.empty()) _owner.StartRoutine(ToppingPlacementRoutine(layer, _look));
    // A haunted slot keeps its present look, yet its id is noted above, so the icon returns later
    // without a second pop.
    if (!haunted) Show(layer, _look.IconOf(id));
}

void CupHalf::AnimateNewSeasoning(const std::string& id) {
    // The bounce stands in where the seasoning has no packet to pour.
    if (!moundImage || TryStartPourAnimation(id)) return;
    const PulseShape bounce{_look.bouncePeakScale, _look.bounceDuration, Ease::Linear, Ease::Linear};
    _owner.StartRoutine(Pulse(moundImage->GetNode(), Clock::Game, bounce));
}

bool CupHalf::TryStartPourAnimation(const std::string& id) {
    const auto* entry = _look.seasoningVisuals ? _look.seasoningVisuals->TryGet(id) : nullptr;
    if (!entry) return false;
    const Sprite* packet = entry->tornPacketSprite ? entry->tornPacketSprite : entry->packetSprite;
    if (packet) _owner.RestartRoutine(_pour, SeasoningPourRoutine(moundImage, packetImage, packet, _look));
    return packet != nullptr;
}

void CupHalf::ShowMound(const std::string& id) {
    if (!moundImage) return;
    moundImage->sprite = _look.seasoningVisuals ? _look.seasoningVisuals->GetMound(id, _side) : nullptr;
    // A running pour fades the mound in itself, so its alpha is left alone.
    if (!_pour.IsRunning()) SetAlpha(moundImage, moundImage->sprite ? 1 : 0);
}

void CupHalf::ShowBroth(const std::string& id, bool revealed) {
    const bool wasRevealed = std::exchange(_brothRevealed, revealed);
    if (brothImage) brothImage->sprite = _look.brothVisuals ? _look.brothVisuals->Get(id, _side) : nullptr;

    if (!revealed) {
        // Both routines stop first, or they would go on raising the alphas cleared below.
        _brothFade.Stop();
        _sweep.Stop();
        SetAlpha(brothImage, 0);
        SetAlpha(soupHighlightOverlay, 0);
    } else if (!wasRevealed && !id.empty()) {
        _owner.RestartRoutine(_brothFade, FadeTo(NodeOf(brothImage), 1, Clock::Real, _look.brothFadeDuration));
        _owner.RestartRoutine(_sweep, SoupOverlaySweep(soupHighlightOverlay, _look));
    } else if (!_brothFade.IsRunning()) {
        // Reached on redraws after the reveal. A seasoning that first comes then appears at full
        // alpha without a fade.
        SetAlpha(brothImage, id.empty() ? 0 : 1);
    }
}

}  // namespace Zarnel2::UI
