#include "UI/Counter/UIDragIngredient.h"

#include "Engine/Core/Globals.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Motion.h"

namespace Zarnel2::UI {
namespace {

constexpr Color GhostTint{1, 1, 1, 0.9f};

/// However many fingers are down, only the latest drag is shown.
Ref<UIDragIngredient>& ActiveDrag() {
    return Globals::Get<Ref<UIDragIngredient>>();
}

}  // namespace

bool UIDragIngredient::IsAnyDragged() {
    return static_cast<bool>(ActiveDrag());
}

void UIDragIngredient::OnBeginDrag(const PointerEvent& event) {
    if (!rootCanvas) return Log::Error("UIDragIngredient: rootCanvas is null");
    if (!dragLayer) dragLayer = rootCanvas;
    ForceCancelDragVisuals();
    if (ActiveDrag()) ActiveDrag()->CancelDragFromExternal();
    ActiveDrag() = this;
    GetNode().blocksHits = false;
    if (dragGhostTemplate) SpawnGhost(event);
}

// The drop comes first, so a ghost that is still here was refused.
void UIDragIngredient::OnEndDrag(const PointerEvent&) {
    StopBeingActive();
    CatchTouchesAgain();
    if (_ghost) StartRoutine(SnapBackAndDestroy(std::move(_ghost)));
}

void UIDragIngredient::ForceCancelDragVisuals() {
    StopAllRoutines();
    _ghost = {};
    CatchTouchesAgain();
}

// A tray that has locked the item meanwhile has made it untouchable, which it must stay.
void UIDragIngredient::CatchTouchesAgain() {
    GetNode().blocksHits = GetNode().interactable;
}

void UIDragIngredient::Abandon() {
    StopBeingActive();
    ForceCancelDragVisuals();
}

void UIDragIngredient::StopBeingActive() {
    if (ActiveDrag().Get() == this) ActiveDrag() = {};
}

void UIDragIngredient::SpawnGhost(const PointerEvent& event) {
    Image& image = dragLayer->Instantiate(dragGhostTemplate);
    if (const Ref<Image> source = GetNode().Get<Image>()) image.sprite = source->sprite;
    image.hitTarget = false;
    image.color = GhostTint;

    _ghost = ScopedNode(image.GetNode());
    _ghost->size = GetNode().LocalRect().Size();
    UpdateGhostPosition(event);
    _startGhostLocalPos = _ghost->position;
}

void UIDragIngredient::UpdateGhostPosition(const PointerEvent& event) const {
    if (_ghost) _ghost->SetWorldPosition(event.position);
}

Routine UIDragIngredient::SnapBackAndDestroy(ScopedNode ghost) const {
    co_await MoveTo(*ghost, _startGhostLocalPos, Clock::Real, snapBackDuration, Ease::OutCubic);
}

}  // namespace Zarnel2::UI
