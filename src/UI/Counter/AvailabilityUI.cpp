/*
 * Recomputes the buttons from the flow's state at the start and again on each change, so no
 * earlier button state matters. Seasonings and toppings wait for a noodle; serving waits for a cup
 * that can be committed.
 */
#include "UI/Counter/AvailabilityUI.h"

namespace Zarnel2::UI {
namespace {

void SetInteractable(std::span<const Ref<Button>> buttons, bool interactable) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->SetInteractable(interactable);
    }
}

}  // namespace

void AvailabilityUI::OnCreate() {
    WhileAlive(flow->OnChanged, [this] { Refresh(); });
}

void AvailabilityUI::Refresh() const {
    const bool hasNoodles = flow->CanUseIngredients() && flow->HasAnyNoodlePlaced();
    SetInteractable(seasoningButtons, hasNoodles);
    SetInteractable(toppingButtons, hasNoodles);

    const Ref<Button> serveButtons[] = {commitEatInButton, commitSealGoButton};
    // A busy flow keeps both serve buttons off even when the cup could be committed.
    SetInteractable(serveButtons, flow->CanCommit() && !flow->IsBusy());
}

}  // namespace Zarnel2::UI
