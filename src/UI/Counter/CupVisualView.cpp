#include "UI/Counter/CupVisualView.h"

#include "Engine/Core/Log.h"
#include "UI/Counter/CupAnimations.h"
#include "UI/Counter/WrongToppingGhost.h"

namespace Zarnel2::UI {

void CupVisualView::OnCreate() {
    if (!flow) return Log::Error("CupVisualView: missing OrderFlowController");
    if (topImage) _originalTopSprite = topImage->sprite;
    for (const CupHalf* half : {&left, &right}) {
        SetActive(NodeOf(half->packetImage), false);
    }
    // Only the tutorial lifts the cup out of the counter's order.
    GetNode().sortingOrder.reset();
    WhileAlive(flow->OnChanged, [this] { Refresh(); });
}

// The flow asks in every frame, and the cup is drawn again only when something that it is drawn from has changed.
void CupVisualView::Refresh() {
    if (!flow) return;
    const Domain::CupAssemblyState& cup = flow->Cup();
    const bool brothRevealed = flow->BrothRevealed(), haunted = _toppingWrongFeedbackActive.IsSet();
    if (Shows(cup, brothRevealed, haunted)) return;

    left.ShowNoodle(cup.NoodleLeft);
    right.ShowNoodle(cup.NoodleRight);
    left.ShowSeasoning(cup.SeasoningLeft, brothRevealed);
    right.ShowSeasoning(cup.SeasoningRight, brothRevealed);
    ShowWrapper(cup.WrapperSelected);
    for (CupHalf* half : {&left, &right}) {
        half->ShowTopping(0, cup.ToppingSlot1, haunted);
        half->ShowTopping(1, cup.ToppingSlot2, haunted);
    }
    // Copied into the last copy's strings, and now rather than when a pour ends, so that they grow in the frame that
    // changed the cup. Until a pour or a fade has ended, the cup is drawn in every frame.
    _drawn.cup = cup;
    _drawn.brothRevealed = brothRevealed;
    _drawn.haunted = haunted;
    _drawn.isCurrent = left.IsSettled() && right.IsSettled();
}

bool CupVisualView::Shows(const Domain::CupAssemblyState& cup, bool brothRevealed, bool haunted) const {
    return _drawn.isCurrent && _drawn.cup == cup && _drawn.brothRevealed == brothRevealed && _drawn.haunted == haunted;
}

void CupVisualView::ShowWrapper(const std::string& id) {
    if (!topImage || id == _prevWrapper) return;
    _prevWrapper = id;
    if (id.empty()) {
        _wrapperPlacementHandle.Stop();
        topImage->sprite = _originalTopSprite;
        return;
    }
    RestartRoutine(_wrapperPlacementHandle, WrapperPlacementRoutine(topImage, *this));
    if (const Sprite* sprite = IconOf(id)) topImage->sprite = sprite;
}

void CupVisualView::PlayToppingWrongFeedback(std::string_view feedbackSlot1, std::string_view feedbackSlot2) {
    _toppingWrongFeedbackHandle.Stop();
    Refresh();  // a slot that the new ghost leaves alone must not keep the old one's picture
    RestartRoutine(_toppingWrongFeedbackHandle,
                   ToppingWrongFeedbackRoutine(IconOf(feedbackSlot1), IconOf(feedbackSlot2)));
}

Routine CupVisualView::ToppingWrongFeedbackRoutine(const Sprite* slot1, const Sprite* slot2) {
    co_await HauntToppings(slot1, slot2);
    Refresh();
}

Routine CupVisualView::HauntToppings(const Sprite* slot1, const Sprite* slot2) {
    const Flag::Hold active = _toppingWrongFeedbackActive.Raise();
    _drawn.isCurrent = false;  // the ghost draws on the toppings, and whatever ends it, they must be drawn again
    WrongToppingGhost ghost(*this);
    for (const CupHalf* half : {&left, &right}) {
        ghost.Borrow(half->toppings[0], slot1);
        ghost.Borrow(half->toppings[1], slot2);
    }
    co_await ghost.Play();
}

}  // namespace Zarnel2::UI
