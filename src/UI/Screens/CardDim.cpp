/*
 * Gathers the dims that lie in front of a graphic and tells whether one of them is shown.
 */
#include "UI/Screens/CardDim.h"

#include "Engine/Scene/Scene.h"

namespace Zarnel2::UI {

CardsInFront::CardsInFront(const Graphic& graphic) {
    const std::vector<Ref<Graphic>> all = Scene::FindAll<Graphic>(Search::IncludeInactive);
    // Walks from the front and stops at the graphic itself: of a, graphic, b, c it looks at c,
    // then b.
    for (auto other = all.rbegin(); other != all.rend() && other->Get() != &graphic; ++other) {
        if (const Ref<CardDim> dim = (*other)->GetNode().Get<CardDim>()) _dims.push_back(dim);
    }
}

bool CardsInFront::IsAnyOpen() const {
    return std::any_of(_dims.begin(), _dims.end(), [](const Ref<CardDim>& dim) { return dim && dim->IsShown(); });
}

}  // namespace Zarnel2::UI
