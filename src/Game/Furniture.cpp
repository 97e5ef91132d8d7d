/*
 * Implements the pieces that screens share: a dimmed card with an optional ribbon, text that looks
 * itself up by key, and buttons with an icon and a label. Positions are worked out from the size
 * of the card or button, so the same code serves different sizes.
 */
#include "Game/Furniture.h"

#include <fmt/core.h>

#include "UI/Effects/ButtonScaleFeedback.h"
#include "UI/Screens/CardDim.h"
#include "UI/Screens/LocalizedLabel.h"

namespace Zarnel2::Game {
namespace {

void AddRibbon(Node& panel, std::string_view titleKey) {
    // A card 860 wide gets a ribbon of 760, and one of 1020 stops at 780. The ribbon is centred on
    // the card's upper edge, so half of it sticks out above.
    const float width = std::min(panel.size.x - 100, 780.0f);
    Node& ribbon = AddImage(panel, "Ribbon", "ui/ribbon", Offset(0, panel.size.y / 2).Sized(width, 150)).GetNode();
    AddText(ribbon, "Title", titleKey, OneLine(56), Offset(0, 14).Sized(width - 220, 90));
}

}  // namespace

Card AddCard(Node& parent, std::string name, std::string_view titleKey, Vec2 size) {
    Node& screen = AddNode(parent, std::move(name));
    screen.sortingOrder = Layer::Screens;
    // Created before the card, so it dims what is behind and not the card itself.
    AddNode(screen, "Dim").Add<UI::CardDim>().color = Ink.WithAlpha(0.55f);
    Node& panel = AddImage(screen, "Card", "ui/panel", Offset(0, -20).Sized(size.x, size.y)).GetNode();
    if (!titleKey.empty()) AddRibbon(panel, titleKey);
    return {screen, panel};
}

Label& AddText(Node& parent, std::string name, std::string_view key, const TextStyle& style,
               const Placement& placement) {
    Label& label = AddLabel(parent, std::move(name), style, Ink, placement);
    if (!key.empty()) label.GetNode().Add<UI::LocalizedLabel>().key = key;
    return label;
}

Button& AddLabelledButton(Node& parent, std::string name, const ButtonFace& face, Placement placement) {
    const Vec2 size = placement.size.value_or(ButtonSize);
    placement.size = size;
    Button& button = AddButton(parent, std::move(name), fmt::format("ui/button_{}", face.look), placement);
    Node& node = button.GetNode();
    node.Add<UI::ButtonScaleFeedback>();

    // Space kept free on either side of the label. On a 700 x 130 button with an icon, the label
    // is 520 wide and moved 30 to the right, and the icon is centred 72 from the left edge.
    // Without an icon it is centred and 628 wide.
    const float left = face.icon.empty() ? 36 : 120;
    const float right = face.icon.empty() ? 36 : 60;
    if (!face.icon.empty()) AddImage(node, "Icon", fmt::format("ui/icon_{}", face.icon), Offset(72 - size.x / 2, 6));
    AddText(node, "Label", face.key, OneLine(size.y * 0.36f),
            Offset((left - right) / 2, 6).Sized(size.x - left - right, size.y - 40));
    return button;
}

Button& AddBackButton(const Card& card) {
    // Its centre is 125 above the lower edge whatever the card's height: y is -455 on a card of
    // 1160 and -765 on one of 1780.
    return AddLabelledButton(card.panel, "BackButton", {"secondary", "button_back", "back"},
                             Offset(0, 125 - card.panel.size.y / 2).Sized(440, 130));
}

}  // namespace Zarnel2::Game
