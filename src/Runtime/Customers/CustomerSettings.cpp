/*
 * Picks characters and sets up patience for the queue and the bench alike. StartPatience passes
 * the receipt setting through SetReceiptDecay, so the decay is configured the same way at the
 * start and later on.
 */
#include "Runtime/Customers/CustomerSettings.h"

namespace Zarnel2::Runtime {

std::string CustomerSettings::PickCharacter(UI::CharacterIds inQueue, UI::CharacterIds onBench) const {
    // Both sets were taken by value, so the merge changes nothing in the caller's own sets.
    inQueue.merge(onBench);
    return catalog ? catalog->GetRandomIdExcluding(inQueue) : "";
}

PatienceSystem CustomerSettings::StartPatience(int maximum, bool hasReceipt) const {
    PatienceSystem patience;
    patience.Start(maximum, config->ppIdlePenaltyAmount, config->ppIdleThresholdSeconds);
    SetReceiptDecay(patience, hasReceipt);
    return patience;
}

void CustomerSettings::SetReceiptDecay(PatienceSystem& patience, bool enabled) const {
    if (config) patience.SetReceiptDecay(enabled, config->ppReceiptDecayAmount, config->ppReceiptDecayInterval);
}

void CustomerSettings::ShowPatience(UI::CustomerView& view, std::string_view characterId, Variant variant, int pp,
                                    int max) const {
    view.UpdatePatience(pp, max);
    view.SetLookOf(catalog.get(), characterId, variant, PatienceEmotionHelper::GetEmotion(pp, max));
}

}  // namespace Zarnel2::Runtime
