#include "UI/Screens/CardDim.h"

#include "Engine/Scene/Scene.h"

namespace Zarnel2::UI {

void CardDim::OnCreate() {
    const std::vector<Ref<CardDim>> all = Scene::FindAll<CardDim>(Search::IncludeInactive);
    _inFront.assign(all.rbegin(), std::find(all.rbegin(), all.rend(), Ref<CardDim>(this)));
}

void CardDim::Draw(DrawItem item, DrawList& list) const {
    const auto isShown = [](const Ref<CardDim>& dim) { return dim && dim->IsShown(); };
    if (std::none_of(_inFront.begin(), _inFront.end(), isShown)) Wash::Draw(item, list);
}

}  // namespace Zarnel2::UI
