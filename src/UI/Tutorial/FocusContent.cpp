/*
 * Fills, shows and places a popup's hand and text block. SetMessage stores two localization keys
 * and TranslateMessage turns them into text, so the message can be rebuilt when the language
 * changes. PositionContentAboveCutout picks an anchor, stands the hand and the text at their
 * heights above it, and then pulls the text back onto the stage.
 */
#include "UI/Tutorial/FocusContent.h"

#include <glm/common.hpp>

#include "Engine/Services/Localization.h"

namespace Zarnel2::UI {
namespace {

using namespace LayoutPixels;

Vec2 TopCentreOf(const Node& node, const Node& overlay) {
    return overlay.WorldToLocal(node.WorldRect().PointAt({0.5f, 1}));
}

Vec2 AnchorPoint(const Node& overlay, const ContentLayout& layout) {
    if (layout.textAnchor) return TopCentreOf(*layout.textAnchor, overlay) + Vec2{0, TextBlockAboveQueue};
    if (!layout.showHand && layout.anchorWithoutHand) return TopCentreOf(*layout.anchorWithoutHand, overlay);
    return layout.hole.centre;
}

float HandHeight(const ContentLayout& layout) {
    // A hole of radius 120 puts the hand 180 above its centre. The minimum of 80 holds for radii
    // below 20.
    return std::max(HandAboveCutout, layout.hole.radius + HandClearanceAboveCircle);
}

/// The stage is the part of any screen that is sure to be visible and clear of notches.
void KeepOnStage(Node& node) {
    const Rect rect = node.WorldRect();
    // A block too large for the stage has a leeway of 0 and is centred.
    const Vec2 leeway = glm::max((StageSize - rect.Size()) / 2.0f - TextFromScreenEdge, 0.0f);
    // The pivot need not be the centre, so the node is shifted by as much as its centre has to
    // move.
    node.SetWorldPosition(node.WorldPosition() + glm::clamp(rect.Centre(), -leeway, leeway) - rect.Centre());
}

}  // namespace

void FocusContent::SetMessage(std::string_view line1Key, std::string_view line2Key) {
    _line1Key = line1Key;
    _line2Key = line2Key;
    TranslateMessage();
}

void FocusContent::TranslateMessage() const {
    if (!messageText) return;
    std::string message(Localization::Get(_line1Key));
    if (const std::string_view line2 = Localization::Get(_line2Key); !line2.empty()) (message += '\n') += line2;
    messageText->SetText(message);
    // The size comes from the shaped text, so this has to follow SetText.
    if (textBlockRoot && textPadding) textBlockRoot->size = messageText->Shaped().size + *textPadding * 2.0f;
}

void FocusContent::SetTextBackground(bool textOnly) const {
    if (!textBackgroundGraphic) return;
    textBackgroundGraphic->color = textOnly ? textBackgroundColorVisible : textBackgroundColorWhenHidden;
}

void FocusContent::SetContentVisible(bool text, bool hand) const {
    SetActive(TextBlockNode(), text);
    SetActive(NodeOf(handPointer), hand);
}

void FocusContent::PositionContentAboveCutout(const Node& overlay, const ContentLayout& layout) const {
    const Vec2 anchor = AnchorPoint(overlay, layout);
    const auto stand = [&](Node& node, float height) {
        node.SetWorldPosition(overlay.ToWorld().Point(anchor + Vec2{0, height}));
    };
    if (handPointer && layout.showHand) stand(handPointer->GetNode(), HandHeight(layout));
    if (const Ref<Node> block = TextBlockNode()) {
        stand(*block, TextHeight(overlay, layout));
        KeepOnStage(*block);
    }
}

Ref<Node> FocusContent::TextBlockNode() const {
    return textBlockRoot ? textBlockRoot : NodeOf(messageText);
}

float FocusContent::TextHeight(const Node& overlay, const ContentLayout& layout) const {
    if (layout.textAnchor) return 0;
    if (!layout.showHand) return TextAboveCupWhenNoHand + layout.extraTextOffsetY;
    const auto liesOnOverlay = [&](const auto& part) { return part && part->GetNode().Parent() == &overlay; };
    // The hand's top less the text's bottom sets the text's lower edge on the hand's upper one: a
    // top of 50 and a bottom of -30 give 80. The rects are compared like this only when both nodes
    // are direct children of the overlay.
    const float aboveHand = liesOnOverlay(handPointer) && liesOnOverlay(messageText)
                                ? handPointer->GetNode().LocalRect().max.y - messageText->GetNode().LocalRect().min.y
                                : TextAboveHandFallback;
    return HandHeight(layout) + aboveHand + layout.extraTextOffsetY;
}

}  // namespace Zarnel2::UI
