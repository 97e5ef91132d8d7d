// Text in a node's rectangle. It is shaped again only when something that decides its shape has changed.
#pragma once

#include "Engine/Render/Text.h"
#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

struct Locale;

enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 36;
    bool bold = true;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// When above 0, text that does not fit the rectangle shrinks, but not below this size.
    float minFontSize = 0;
    /// Reads <b>, <i> and <color=#rrggbb>. Never for what a player typed.
    bool markup = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Label final : public Graphic {
public:
    TextStyle style;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// The width on one line at the full font size, whatever the rectangle.
    float PreferredWidth() const;
    /// What is drawn, after wrapping and shrinking.
    const MeasuredText& Shaped() const { return ShapeFor(GetNode().LocalRect().Size()); }
    /// Where it is drawn, in the node's space.
    Rect TextRect() const { return PlaceIn(GetNode().LocalRect(), Shaped().size); }

    void Draw(const DrawItem& placed, DrawList& list) const override;
    bool IsBlank() const override { return _text.empty(); }

private:
    /// All that the shape depends on, besides the text.
    struct Conditions {
        TextStyle style;
        Color color;
        Vec2 room{0};
        const Locale* locale = nullptr;

        friend bool operator==(const Conditions&, const Conditions&) = default;
    };

    Conditions Now(Vec2 room) const;
    TextBlock FullSizeBlock() const;
    /// Of `FullSizeBlock`.
    Vec2 FullSize() const;
    const MeasuredText& ShapeFor(Vec2 room) const;
    Rect PlaceIn(const Rect& rect, Vec2 textSize) const;

    std::string _text;
    mutable std::optional<Conditions> _shapedUnder;
    mutable MeasuredText _shaped;
    mutable std::optional<Conditions> _measuredUnder;  // the room is none
    mutable Vec2 _fullSize{0};
};

}  // namespace Zarnel2::inline Engine
