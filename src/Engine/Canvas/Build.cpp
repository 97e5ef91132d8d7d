/*
 * Helpers that assemble canvas nodes in code. A Placement says where a node goes; AddNode copies
 * it to a new child, and the other helpers add a component to that child and return it for further
 * setting. The image variants and the button all build on AddImage, so they share its handling of
 * sprites and sizes. The band functions give placements that stretch with the parent's width.
 */
#include "Engine/Canvas/Build.h"

namespace Zarnel2::inline Engine {

// `top` is the smaller number, as the height is `bottom - top`: 100 and 300 give a band 200 high,
// centred on 200.
Placement Band(float top, float bottom) {
    return {{0, At(0, (top + bottom) / 2).position.y}, Vec2{0, bottom - top}, {0, 0.5f}, {1, 0.5f}};
}

Placement BandAbove(float bottom) {
    // The anchors span the parent's upper half, and the size corrects that to the edge. With the
    // edge 100 above the middle of a parent 1000 high, the height is 500 - 100 = 400 and the
    // centre 300, so the band runs from 100 to the top at 500.
    const float edge = At(0, bottom).position.y;
    return {{0, edge / 2}, Vec2{0, -edge}, {0, 0.5f}, {1, 1}};
}

Placement BandBelow(float top) {
    // The mirror case, anchored to the lower half: the same edge gives a height of 500 + 100 =
    // 600, from -500 up to 100.
    const float edge = At(0, top).position.y;
    return {{0, edge / 2}, Vec2{0, edge}, {0, 0}, {1, 0.5f}};
}

Node& AddNode(Node& parent, std::string name, const Placement& placement) {
    Node& node = parent.AddChild(std::move(name));
    node.anchorMin = placement.anchorMin;
    node.anchorMax = placement.anchorMax;
    node.position = placement.position;
    // Without a size the node starts at zero; AddImage then replaces that, while a wash or a label
    // keeps it.
    node.size = placement.size.value_or(Vec2{0});
    return node;
}

Image& AddImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
    Image& image = AddNode(parent, std::move(name), placement).Add<Image>();
    if (!sprite.empty()) image.sprite = &Art::Get(sprite);
    // Has to follow the sprite's assignment, because the native size comes from the sprite.
    if (!placement.size) image.SetNativeSize();
    return image;
}

Image& AddFittedImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
    Image& image = AddImage(parent, std::move(name), sprite, placement);
    image.preserveAspect = true;
    return image;
}

Image& AddTiledImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
    Image& image = AddImage(parent, std::move(name), sprite, placement);
    image.fit = SpriteFit::Tile;
    return image;
}

Wash& AddWash(Node& parent, std::string name, Color color, const Placement& placement) {
    Wash& wash = AddNode(parent, std::move(name), placement).Add<Wash>();
    wash.color = color;
    return wash;
}

Label& AddLabel(Node& parent, std::string name, const TextStyle& style, Color color, const Placement& placement) {
    Label& label = AddNode(parent, std::move(name), placement).Add<Label>();
    label.style = style;
    label.color = color;
    return label;
}

Node& AddHitArea(Node& parent, std::string name, const Placement& placement) {
    // An image without a sprite, there to be a hit target of the given size.
    Image& area = AddImage(parent, std::move(name), "", placement);
    area.hitTarget = true;
    return area.GetNode();
}

Button& AddButton(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
    Image& background = AddImage(parent, std::move(name), sprite, placement);
    background.hitTarget = true;
    Button& button = background.GetNode().Add<Button>();
    // The button and its background sit on the same node, so the area that takes the press is also
    // the graphic the button works on.
    button.targetGraphic = background;
    return button;
}

}  // namespace Zarnel2::inline Engine
