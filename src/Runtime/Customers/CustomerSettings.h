// What the scene sets on the queue and on the bench alike, and what both make of it.
#pragma once

#include "Runtime/Customers/WalkOff.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "UI/Customers/CustomerView.h"

namespace Zarnel2::Runtime {

/// For the tables that go by slot or by seat, and may be shorter than the row.
template <class Value>
Value EntryOr(const std::vector<Value>& table, int place, Value fallback) {
    return place >= 0 && place < std::ssize(table) ? table[static_cast<std::size_t>(place)] : fallback;
}

struct CustomerSettings {
    using Variant = Domain::CharacterVariant;
    using Emotion = Domain::CharacterEmotion;

    Ref<OrderFlowController> flow;
    std::shared_ptr<const ZarnConfigSO> config;
    std::shared_ptr<const UI::CharacterSpriteCatalogSO> catalog;
    /// By slot or seat, the first one first.
    std::vector<Vec2> bubbleOffsets;
    WalkOff walkOff;

    // The flow's state, as it reads when there is no flow.
    int Level() const { return flow ? flow->CurrentLevel() : 1; }
    int LevelRun() const { return flow ? flow->LevelRun() : 0; }
    bool IsGameOver() const { return flow && flow->IsEndOfGameCustomerStop(); }
    bool IsLevelEnding() const { return flow && flow->IsLevelTransitionExitInProgress(); }
    bool IsServing(Domain::CustomerSource source) const { return flow && flow->ActiveCustomerSource() == source; }

    Vec2 BubbleOffset(int place) const { return EntryOr(bubbleOffsets, place, Vec2{0}); }

    /// Someone who is neither in the queue nor on the bench, while the cast lasts.
    std::string PickCharacter(UI::CharacterIds inQueue, UI::CharacterIds onBench) const;
    UI::CharacterLook LookOf(std::string_view characterId, Variant variant, Emotion emotion = Emotion::Happy) const {
        return UI::CharacterLook::Of(catalog.get(), characterId, variant, emotion);
    }
    const Sprite* GetBlinkForCustomer(std::string_view characterId, Variant variant, Emotion emotion) const {
        return LookOf(characterId, variant, emotion).blink;
    }

    /// It needs `config`.
    PatienceSystem StartPatience(int maximum, bool hasReceipt) const;
    void SetReceiptDecay(PatienceSystem& patience, bool enabled) const;
    /// The bar, and the mood that goes with it.
    void ShowPatience(UI::CustomerView& view, std::string_view characterId, Variant variant, int pp, int max) const;
};

}  // namespace Zarnel2::Runtime
