/*
 * Applies the player's moves to the cup and raises `OnChanged`. The order of assembly is enforced
 * here: a half needs its noodle before a seasoning, and toppings need both seasonings. Noodles,
 * seasonings and toppings go through `Place`, which writes the id, has the served order check it
 * and plays the sound.
 */
#include "Runtime/Flow/CupAssembly.h"

namespace Zarnel2::Runtime {

using Domain::Side;
using Ingredient = ServedOrder::Ingredient;

void CupAssembly::Select(Side side) {
    _side = side;
    _ports.OnChanged.Raise();
}

void CupAssembly::SetNoodle(Side side, std::string_view id) {
    if (!_served.TakesInput()) return;
    Place(Ingredient::Noodle, _cup.Noodle(side), id);
    _ports.OnChanged.Raise();
}

bool CupAssembly::CanPlaceSeasoning(std::string_view id, Side side) {
    if (!HasNoodle(side)) return false;
    const std::string& other = _cup.Seasoning(Opposite(side));
    if (other.empty() || other != id) return true;
    // The other half already holds this seasoning. `SetSeasoning` does not make this check itself,
    // so a caller has to ask first.
    _served.CheckMistake(Ingredient::Seasoning, id, _ports.config->ppMistakePenalty);
    return false;
}

void CupAssembly::SetSeasoning(Side side, std::string_view id) {
    if (!_served.TakesInput()) return;
    if (HasNoodle(side)) Place(Ingredient::Seasoning, _cup.Seasoning(side), id);
    _ports.OnChanged.Raise();
}

void CupAssembly::ToggleTopping(std::string_view id) {
    if (!_served.TakesInput()) return;
    if (!HasBothSeasonings()) return _ports.OnChanged.Raise();
    TryApplyToppingToSlot(1, id);
}

bool CupAssembly::TryApplyToppingToSlot(int slotIndex, std::string_view id) {
    if (!_served.TakesInput() || !HasBothSeasonings() || slotIndex < 0 || slotIndex > 1 || id.empty()) return false;
    // An id already on the cup comes off whichever slot was asked for, so one topping can't fill
    // both slots.
    if (_cup.ToppingSlot1 == id) {
        _cup.ToppingSlot1.clear();
    } else if (_cup.ToppingSlot2 == id) {
        _cup.ToppingSlot2.clear();
    } else {
        // Slot 1 fills first: while it is empty, index 1 lands there too. With both full, index 1
        // replaces slot 2.
        const bool first = slotIndex == 0 || _cup.ToppingSlot1.empty();
        Place(Ingredient::Topping, first ? _cup.ToppingSlot1 : _cup.ToppingSlot2, id);
    }
    _ports.OnChanged.Raise();
    return true;
}

void CupAssembly::SetWrapper(std::string_view id) {
    if (!_served.TakesInput()) return;
    _cup.WrapperSelected = _cup.WrapperSelected == id ? "" : id;
    _ports.OnChanged.Raise();
}

void CupAssembly::TipOut() {
    if (_served.busy) return;
    _cup.Clear();
    _ports.OnChanged.Raise();
}

void CupAssembly::Empty() {
    _cup.Clear();
    _brothRevealed = false;
    if (_ports.completionAnim) _ports.completionAnim->HideLid();
}

void CupAssembly::Reset() {
    Empty();
    _side = Side::Left;
}

void CupAssembly::Place(Ingredient kind, std::string& place, std::string_view id) {
    // Nothing is refused here: the id is in the cup before the check for a mistake runs.
    place = id;
    _served.CheckMistake(kind, place, _ports.config->ppMistakePenalty);
    PlayIngredientPlacedDing();
}

void CupAssembly::PlayIngredientPlacedDing() const {
    const Ref<AudioSource> source = _ports.ingredientPlaceSfx;
    if (!source) return;
    const AudioClip* clip = _ports.ingredientPlaceDingClip ? _ports.ingredientPlaceDingClip : source->clip;
    if (clip) source->PlayOneShot(*clip);
}

}  // namespace Zarnel2::Runtime
