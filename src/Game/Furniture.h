// What the screens are put together from: cards, localised text and labelled buttons.
#pragma once

#include "Engine/Canvas/Build.h"
#include "Game/Style.h"

namespace Zarnel2::Game {

/// Cards that open over one another are this size, so that each hides the last.
inline constexpr Vec2 CardSize{860, 1160};
inline constexpr Vec2 ButtonSize{700, 130};

/// A cream card over the dimmed shop. Nothing behind it can be touched.
struct Card {
    Node& screen;  // the node to show and hide
    Node& panel;   // content goes here, 60 inside its edges and 100 below its top
};

/// An empty title key leaves the ribbon out.
Card AddCard(Node& parent, std::string name, std::string_view titleKey, Vec2 size = CardSize);

/// Ink text that follows the language. With an empty key, the text is left for someone else to set.
Label& AddText(Node& parent, std::string name, std::string_view key, const TextStyle& style,
               const Placement& placement);

/// The place of one of the six buttons that fill a card of `CardSize`, from 0 at the top.
inline Placement CardRow(int row) {
    return Offset(0, 410 - 173 * static_cast<float>(row));
}

struct ButtonFace {
    std::string_view look;  // "primary", "secondary", "plain", "selected" or "danger"
    std::string_view key;
    std::string_view icon = {};  // "back" is ui/icon_back
};

/// It squashes under a finger; the click is its handler's. Without a size of its own it is `ButtonSize`.
Button& AddLabelledButton(Node& parent, std::string name, const ButtonFace& face, Placement placement);

/// "BackButton", at the foot of the card.
Button& AddBackButton(const Card& card);

}  // namespace Zarnel2::Game
