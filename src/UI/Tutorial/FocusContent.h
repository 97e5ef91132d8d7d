// What a tutorial popup shows over its dimming, a hand and a block of text, and where they stand.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "UI/Tutorial/DimmingPainter.h"

namespace Zarnel2::UI {

/// In the overlay's units.
namespace LayoutPixels {
inline constexpr float TextBlockAboveQueue = 24;
inline constexpr float TextAboveCupWhenNoHand = 200;
inline constexpr float TextAboveHandFallback = 140;
inline constexpr float HandAboveCutout = 80;
inline constexpr float HandClearanceAboveCircle = 60;
inline constexpr float TextFromScreenEdge = 16;
}  // namespace LayoutPixels

struct ContentLayout {
    Circle hole;
    bool showHand = false;
    float extraTextOffsetY = 0;
    /// When set, the text stands on this, wherever the hole is.
    Ref<Node> textAnchor;
    /// When set, and there is no hand, the text is measured from its top edge instead of the hole.
    Ref<Node> anchorWithoutHand;
};

class FocusContent {
public:
    /// The message with its background. Without one, the message itself is shown, hidden and placed.
    Ref<Node> textBlockRoot;
    Ref<Graphic> textBackgroundGraphic;
    Color textBackgroundColorVisible = Color::White().WithAlpha(0.92f);
    Color textBackgroundColorWhenHidden = Color::White().WithAlpha(0);
    Ref<Label> messageText;
    Ref<Image> handPointer;
    /// When set, the block is sized to its message with this much room on each side.
    std::optional<Vec2> textPadding;

protected:
    /// The second key may be empty.
    void SetMessage(std::string_view line1Key, std::string_view line2Key);
    void TranslateMessage() const;
    void SetTextBackground(bool textOnly) const;
    void SetContentVisible(bool text, bool hand) const;
    void PositionContentAboveCutout(const Node& overlay, const ContentLayout& layout) const;

private:
    Ref<Node> TextBlockNode() const;
    float TextHeight(const Node& overlay, const ContentLayout& layout) const;

    std::string _line1Key, _line2Key;
};

}  // namespace Zarnel2::UI
