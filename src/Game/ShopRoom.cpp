/*
 * Builds the shop from back to front and returns what other screens need from it: the cosmetics
 * catalogue and the memory wall's controller. The floor and the sign go to the cosmetic view,
 * which shares its catalogue with the customize screen. The sign's node also carries the field for
 * the shop's name. The memory wall is built last, with its board, slots, bulbs and lamp handed to
 * one controller.
 */
#include "Game/ShopRoom.h"

#include <fmt/core.h>

#include "Game/Furniture.h"
#include "Game/LoadShared.h"
#include "UI/Shop/MemoryWallZoom.h"
#include "UI/Shop/ShopCosmeticView.h"
#include "UI/Shop/ShopSignNameView.h"

namespace Zarnel2::Game {
namespace {

constexpr float WainscotTop = 385;
constexpr float FloorTop = 480;

constexpr int LongestShopName = 16;

/// Gives the floor.
Image& BuildWallsAndFloor(Node& room) {
    // The pieces overlap by one unit, so that no gap opens between them. The wall ends at 386
    // under a wainscot that runs from 385 to 481, and the floor begins at 480. The wainscot is
    // added last to cover both joints.
    AddTiledImage(room, "Wall", "shop/wall", BandAbove(WainscotTop + 1));
    Image& floor = AddTiledImage(room, "Floor", "", Band(FloorTop, CounterTop + 1));
    AddTiledImage(room, "Wainscot", "shop/wainscot", Band(WainscotTop, WainscotTop + 96));
    return floor;
}

/// On a taller screen the ceiling is higher, and the cord must still reach it.
void BuildLantern(Node& room) {
    const Node& lantern = AddImage(room, "Lantern", "shop/lantern", At(558, 145)).GetNode();
    Node& cord = AddWash(room, "LanternCord", Ink, BandAbove(10)).GetNode();
    // A band stretches from side to side. With both horizontal anchors on the middle, size.x
    // becomes the cord's true width and position.x is measured from the centre, while the vertical
    // anchors still stretch with the screen.
    cord.anchorMin.x = cord.anchorMax.x = 0.5f;
    cord.position.x = lantern.position.x;
    cord.size.x = 4;
}

void BuildDecorations(Node& room) {
    BuildLantern(room);
    // Hangs from the top edge over the full width: 110 tall with its centre 55 below the edge, so
    // it stays flush with the top on a screen of any height.
    AddTiledImage(room, "Curtain", "shop/curtain", {{0, -55}, Vec2{0, 110}, {0, 1}, {1, 1}});
    AddImage(room, "MenuTags", "shop/menu_tags", At(425, 366));
    AddImage(room, "Rug", "shop/rug", At(425, 640));
    AddImage(room, "SideTable", "shop/side_table", At(125, 500));
    AddImage(room, "Plant", "shop/plant", At(112, 664));
}

TextField& BuildNameField(Image& sign) {
    const Placement nameArea = Offset(0, -10).Sized(330, 90);
    // The longest name in full-width characters fits only below the usual smallest size.
    const TextStyle style{.fontSize = 58, .minFontSize = 16};
    // The field sits on the sign's own node, so the whole sign takes the tap and not just the
    // smaller area of the name.
    sign.hitTarget = true;
    TextField& field = sign.GetNode().Add<TextField>();
    field.placeholder = AddText(sign.GetNode(), "Placeholder", "shop_name_placeholder", style, nameArea);
    field.textLabel = AddLabel(sign.GetNode(), "Name", style, Ink, nameArea);
    field.caret = AddWash(field.textLabel->GetNode(), "Caret", Ink, Centred().Sized(4, 56));
    return field;
}

void BuildSignName(Image& sign, Runtime::OrderFlowController& flow, Runtime::GameSaveBridge& saveBridge) {
    auto& view = sign.GetNode().Add<UI::ShopSignNameView>();
    view.signNameInput = BuildNameField(sign);
    view.saveBridge = saveBridge;
    view.flow = flow;
    view.maxCharacterCount = LongestShopName;
}

UI::MemorySlotView& BuildMemorySlot(Node& board, std::size_t index) {
    // Two rows of four, 106 apart and centred on the board. Index 5 is in column 1, so x is -159 +
    // 106 = -53, and y is -53, the lower row.
    const Placement place = Offset(-159 + 106 * static_cast<float>(index % 4), index < 4 ? 53 : -53).Sized(100, 100);
    Image& image = AddImage(board, fmt::format("Memory{}", index), "", place);
    auto& slot = image.GetNode().Add<UI::MemorySlotView>();
    slot.slotImage = image;
    slot.unlockedSprite = &Art::Get(fmt::format("memory/picture_{}", index));
    slot.lockedSprite = &Art::Get(fmt::format("memory/locked_{}", index));
    slot.lockedSpriteBlink = &Art::Get(fmt::format("memory/locked_{}_blink", index));
    slot.enableLockedBlink = true;
    return slot;
}

Image& BuildNewMemory(Node& room) {
    Image& picture = AddImage(room, "NewMemory", "");
    picture.GetNode().SetActive(false);
    picture.GetNode().sortingOrder = Layer::Celebration;
    // The anchors reach half the picture's size beyond each edge, 0.5 + 1 + 0.5 = 2 times its
    // size, so the glow follows whatever size the picture takes.
    const Placement twiceItsSize{.size = Vec2{0}, .anchorMin = Vec2{-0.5f}, .anchorMax = Vec2{1.5f}};
    // One order below the picture's, so that the glow is drawn behind its own parent.
    AddImage(picture.GetNode(), "Glow", "memory/glow", twiceItsSize).GetNode().sortingOrder = Layer::Celebration - 1;
    return picture;
}

UI::MemoryWallView& BuildMemoryBoard(Node& room) {
    Image& board = AddImage(room, "MemoryWall", "shop/memory_board", At(830, 256));
    board.hitTarget = true;
    auto& view = board.GetNode().Add<UI::MemoryWallView>();
    // The view sets the number of slots, but the grid has eight places: a ninth would land on the
    // fifth.
    for (std::size_t i = 0; i < view.slots.size(); ++i) view.slots[i] = BuildMemorySlot(board.GetNode(), i);
    view.unlockFlyer = BuildNewMemory(room);

    auto& zoom = board.GetNode().Add<UI::MemoryWallZoom>();
    zoom.zoomedScale = zoom.maxScale = 2.1f;
    // Over the HUD and the flights, yet under a celebration, so a new memory still shows above the
    // zoomed wall.
    zoom.zoomSortingOrder = Layer::ZoomedWall;
    return view;
}

Runtime::MemoryWallController& BuildMemoryWall(Node& room, Runtime::OrderFlowController& flow) {
    auto& wall = room.Add<Runtime::MemoryWallController>();
    wall.flow = flow;
    wall.wallView = BuildMemoryBoard(room);
    // The bulbs hang on the board's node, so the board must be built first; added after the slots,
    // they are drawn over them.
    wall.frameWithLightBulbs = AddImage(wall.wallView->GetNode(), "Bulbs", "shop/memory_bulbs").GetNode();
    wall.deskLamp = AddImage(room, "DeskLamp", "shop/desk_lamp", At(100, 372)).GetNode();
    return wall;
}

}  // namespace

ShopRoom BuildShopRoom(Node& parent, Runtime::OrderFlowController& flow, Runtime::GameSaveBridge& saveBridge) {
    auto& look = parent.Add<UI::ShopCosmeticView>();
    look.catalog = LoadShared<UI::ShopCosmeticCatalogSO>("config/shop_cosmetics.json");
    look.saveBridge = saveBridge;
    look.floorTileImage = BuildWallsAndFloor(parent);
    BuildDecorations(parent);
    look.signStyleImage = AddImage(parent, "ShopSign", "", At(276, 220).Sized(480, 170));
    BuildSignName(*look.signStyleImage, flow, saveBridge);
    return {look.catalog, BuildMemoryWall(parent, flow)};
}

}  // namespace Zarnel2::Game
