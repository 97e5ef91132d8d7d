/*
 * Assembles the tutorial and the notice about feelings. The overlay carries the dimming, the ring,
 * the hand and the message, and its mask is given to the controller together with the flow and the
 * queue. The steps are written into the mask last, because they hang their own hands and
 * demonstrations on what the overlay already holds. The notice stands apart from the overlay, with
 * a view of its own.
 */
#include "Game/Tutorial.h"

#include "Engine/Canvas/Build.h"
#include "Engine/Canvas/HorizontalLayout.h"
#include "Game/LoadShared.h"
#include "Game/OrderBubble.h"
#include "Game/Style.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "UI/Hints/EmotionRolloutHintView.h"
#include "UI/Screens/CardDim.h"

namespace Zarnel2::Game {
namespace {

void AddMessage(Node& overlay, UI::TutorialFocusMask& mask) {
    Image& banner = AddImage(overlay, "TutorialText", "ui/banner");
    Node& block = banner.GetNode();
    // The pivot is at the foot, so a longer text makes the banner grow upwards and not over what
    // lies below it.
    block.pivot = {0.5f, 0};
    block.sortingOrder = Layer::TutorialText;
    mask.textBlockRoot = block;
    mask.textBackgroundGraphic = banner;
    // White leaves the banner's picture in its own colours, in both states.
    mask.textBackgroundColorVisible = mask.textBackgroundColorWhenHidden = Color::White();
    mask.textPadding = Vec2{48, 34};
    mask.messageText = AddLabel(block, "Message", {.fontSize = 42, .bold = false, .markup = true}, Ink, Filling());
}

UI::TutorialFocusMask& AddOverlay(Node& parent) {
    Node& overlay = AddNode(parent, "TutorialOverlay");
    overlay.sortingOrder = Layer::TutorialOverlay;
    // The overlay starts unseen and lets touches through, although its dimming is a hit target;
    // otherwise it would block the game before the first step.
    overlay.alpha = 0;
    overlay.blocksHits = false;
    overlay.Add<UI::YieldingDim<RawImage>>().hitTarget = true;

    auto& mask = overlay.Add<UI::TutorialFocusMask>();
    mask.overlayColor = Color::Rgb(0x24120C).WithAlpha(0.7f);
    mask.radiusScaleFromTarget = 1.15f;
    // Above the overlay and below the text: a raised target stands out of the dimming without
    // covering the message.
    mask.targetCanvasSortOrderWhenRaised = Layer::TutorialTarget;
    mask.circleHighlightImage = AddImage(overlay, "Ring", "ui/ring");
    mask.handPointer = AddImage(overlay, "Hand", "ui/hand");
    AddMessage(overlay, mask);
    return mask;
}

/// A feeling on its pill, as an order shows it, and the seasoning that it stands for: "(Exciting) = Spicy".
UI::EmotionRolloutHintView::FeelingRow AddFeelingRow(Node& notice, float y) {
    constexpr float Height = 42;
    Node& row = AddNode(notice, "Feeling", Offset(0, y).Sized(530, Height));
    row.Add<HorizontalLayout>().spacing = 10;
    Image& pill = AddImage(row, "Pill", "", Centred().Sized(0, Height));
    Label& feeling = AddLabel(pill.GetNode(), "Word", OneLine(SmallestText), Ink, Filling());
    AddLabel(row, "Equals", {.fontSize = 32, .bold = false}, Ink, Centred().Sized(24, Height)).SetText("=");
    Label& flavour = AddLabel(row, "Seasoning", {.fontSize = 32, .bold = false}, Ink, Centred().Sized(0, Height));
    return {row, pill, feeling, flavour};
}

/// Over the sign is the one place that no order reaches, even when its bubble has grown.
void AddEmotionHint(Node& parent, const TutorialSubjects& subjects) {
    Node& notice = AddImage(parent, "EmotionHint", "ui/banner", At(310, 220).Sized(588, 182)).GetNode();
    AddLabel(notice, "Text", Paragraph(32), Ink, Offset(0, 46).Sized(530, 44));
    auto& hint = notice.Add<UI::EmotionRolloutHintView>();
    // The rows are 42 tall and 46 apart, which leaves a gap of 4. The lower one ends at -48 - 21 =
    // -69, inside the banner's edge at -91.
    hint.feelingRows = {AddFeelingRow(notice, -2), AddFeelingRow(notice, -48)};
    hint.seasoningPills =
        SeasoningPills(*LoadShared<Runtime::IngredientVisualCatalogSO>("config/ingredient_visuals.json"));
    hint.flow = subjects.flow;
    hint.queue = subjects.queue;
}

}  // namespace

void BuildTutorial(Node& parent, const TutorialSubjects& subjects) {
    auto& tutorial = parent.Add<Runtime::TutorialController>();
    tutorial.flow = subjects.flow;
    tutorial.queue = subjects.queue;
    // An empty node that only marks a place on the stage for a text.
    tutorial.l5MixTextAnchor = AddNode(parent, "AboveTheOrders", At(540, 744));
    tutorial.focusMask = AddOverlay(parent);
    // Must follow AddOverlay, since the rows add nodes to the overlay and to its ring.
    LayOutTutorialRows(*tutorial.focusMask, subjects);
    AddEmotionHint(parent, subjects);
}

}  // namespace Zarnel2::Game
