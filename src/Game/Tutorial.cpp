#include "Game/Tutorial.h"

#include "Engine/Canvas/Build.h"
#include "Game/Style.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "UI/Hints/EmotionRolloutHintView.h"
#include "UI/Screens/CardDim.h"

namespace Zarnel2::Game {
namespace {

void AddMessage(Node& overlay, UI::TutorialFocusMask& mask) {
    Image& banner = AddImage(overlay, "TutorialText", "ui/banner");
    Node& block = banner.GetNode();
    block.pivot = {0.5f, 0};
    block.sortingOrder = Layer::TutorialText;
    mask.textBlockRoot = block;
    mask.textBackgroundGraphic = banner;
    mask.textBackgroundColorVisible = mask.textBackgroundColorWhenHidden = Color::White();
    mask.textPadding = Vec2{48, 34};
    mask.messageText = AddLabel(block, "Message", {.fontSize = 42, .bold = false, .markup = true}, Ink, Filling());
}

UI::TutorialFocusMask& AddOverlay(Node& parent) {
    Node& overlay = AddNode(parent, "TutorialOverlay");
    overlay.sortingOrder = Layer::TutorialOverlay;
    overlay.alpha = 0;
    overlay.blocksHits = false;
    overlay.Add<UI::YieldingDim<RawImage>>().hitTarget = true;

    auto& mask = overlay.Add<UI::TutorialFocusMask>();
    mask.overlayColor = Color::Rgb(0x24120C).WithAlpha(0.7f);
    mask.radiusScaleFromTarget = 1.15f;
    mask.targetCanvasSortOrderWhenRaised = Layer::TutorialTarget;
    mask.circleHighlightImage = AddImage(overlay, "Ring", "ui/ring");
    mask.handPointer = AddImage(overlay, "Hand", "ui/hand");
    AddMessage(overlay, mask);
    return mask;
}

/// Over the sign is the one place that no order reaches, even when its bubble has grown.
void AddEmotionHint(Node& parent, const TutorialSubjects& subjects) {
    Node& notice = AddImage(parent, "EmotionHint", "ui/banner", At(310, 220).Sized(588, 182)).GetNode();
    AddLabel(notice, "Text", Paragraph(32), Ink, Offset(0, 5).Sized(530, 130));
    auto& hint = notice.Add<UI::EmotionRolloutHintView>();
    hint.flow = subjects.flow;
    hint.queue = subjects.queue;
}

}  // namespace

void BuildTutorial(Node& parent, const TutorialSubjects& subjects) {
    auto& tutorial = parent.Add<Runtime::TutorialController>();
    tutorial.flow = subjects.flow;
    tutorial.queue = subjects.queue;
    tutorial.l5MixTextAnchor = AddNode(parent, "AboveTheOrders", At(540, 744));
    tutorial.focusMask = AddOverlay(parent);
    LayOutTutorialRows(*tutorial.focusMask, subjects);
    AddEmotionHint(parent, subjects);
}

}  // namespace Zarnel2::Game
