/*
 * Builds the cup as a stack of pictures with two touch areas in front of it. One set of helpers
 * serves both halves, with a `Half` supplying the side, the names and the mirroring. The
 * components for the view, the side indicator and the serve animation sit on the root, and
 * AddLayers fills in their references as it creates the images. Taps and drops arrive at the touch
 * areas, whose components pass them to the shared OrderFlowController.
 */
#include "Game/Cup.h"

#include <fmt/core.h>

#include "Engine/Canvas/Build.h"
#include "Game/LoadShared.h"
#include "UI/Counter/ButtonCall.h"
#include "UI/Counter/CupBounceFeedback.h"
#include "UI/Counter/DropZones.h"
#include "UI/Counter/IrreversibleWrongFeedbackUI.h"
#include "UI/Effects/SteamSheetAnim.h"

namespace Zarnel2::Game {
namespace {

using Domain::Side;
using Runtime::OrderFlowController;

constexpr Vec2 CupSize{420, 320};
/// How far outside the cup a drop still counts. Below, it stops short of the trays, where an item is put back.
constexpr float NearMiss = 80;
constexpr float NearMissBelow = 12;
// Height of the opening above the cup's centre. The noodles, broth, rim and lid are centred on it,
// so they have to move together.
constexpr float MouthY = 68;
constexpr int SteamFrames = 12;

/// The halves mirror each other.
struct Half {
    Side side;
    std::string name;         // in the names of nodes
    std::string_view suffix;  // in the names of sprites
    // Multiplies x offsets that are written for the right half: -1 for the left, 1 for the right.
    float sign;
    float packetX;  // both packets tilt the same way, so they do not mirror

    // Mirrored(96, 68) gives x = -96 on the left half and 96 on the right; y is the same for both.
    Placement Mirrored(float x, float y) const { return Offset(sign * x, y); }
    Placement Mouth() const { return Mirrored(96, MouthY); }
    std::string SpriteNamed(std::string_view stem) const { return fmt::format("counter/{}_{}", stem, suffix); }
};

const Half Left{Side::Left, "Left", "left", -1, -142};
const Half Right{Side::Right, "Right", "right", 1, 114};

// Creation order is the stacking order within a half, and the references stored in `layers` are
// how the view reaches these images later.
void AddContents(Node& body, const Half& half, UI::CupHalf& layers) {
    Node& part = AddNode(body, half.name + "Part");
    layers.noodleImage = AddImage(part, "Noodle", "", half.Mouth().Sized(200, 160));
    layers.brothImage = AddImage(part, "Broth", "", half.Mouth().Sized(200, 160));
    layers.soupHighlightOverlay = AddImage(part, "SoupHighlight", half.SpriteNamed("soup_highlight"), half.Mouth());
    // The toppings and the seasoning overlap, so they are stacked by height: the first topping at
    // y 104 is furthest back, the seasoning at 76 comes next, and the second topping at 40 is in
    // front.
    layers.toppings[0] = AddImage(part, "Topping1", "", half.Mirrored(50, 104).Sized(76, 76));
    layers.moundImage = AddImage(part, "Seasoning", "", half.Mirrored(128, 76).Sized(104, 84));
    layers.toppings[1] = AddImage(part, "Topping2", "", half.Mirrored(54, 40).Sized(76, 76));
}

Node& AddSideHighlight(Node& body, const Half& half) {
    return AddImage(body, half.name + "Highlight", half.SpriteNamed("side_highlight"), half.Mouth()).GetNode();
}

Image& AddPacket(Node& body, const Half& half) {
    return AddImage(body, half.name + "Packet", "", Offset(half.packetX, 186).Sized(150, 200));
}

/// The wisps are a child of the puffs, and so come and go with them.
EffectPlayer& AddSteam(Node& body, const Half& half) {
    Node& node = AddNode(body, half.name + "Steam", half.Mirrored(96, 180).Sized(110, 180));
    EffectPlayer& puffs = node.Add<EffectPlayer>();
    puffs.particle = &Art::Get("counter/steam_puff");

    // Starts on frame 0, which is also the first entry in the list of frames below.
    auto& wisps = AddImage(node, "Wisps", "counter/steam_0").GetNode().Add<UI::SteamSheetAnim>();
    // Needs the sprites counter/steam_0 to counter/steam_11, so a change to SteamFrames needs
    // matching art.
    for (int frame = 0; frame < SteamFrames; ++frame) {
        wisps.frames.push_back(&Art::Get(fmt::format("counter/steam_{}", frame)));
    }
    return puffs;
}

// Works for a zone type that has a `flow` member. The zone is returned so that the caller can set
// its side or slot.
template <class Zone>
Zone& AddZone(Node& area, OrderFlowController& flow) {
    Zone& zone = area.Add<Zone>();
    zone.flow = flow;
    return zone;
}

/// There only during a drag, so that it catches a near miss but never steals a tap from what lies under it.
void AddDropMargin(Node& area, const Half& half) {
    // Grows the area by 80 outwards and upwards and by 12 downwards, and leaves its inner edge
    // where it was. For the right half, 210 x 320 becomes 290 x 412, moved by (40, 34): x runs
    // from -105 to 185 and y from -172 to 240. The margin therefore stops at the middle of the cup
    // and does not reach into the other half.
    const Placement around = half.Mirrored(NearMiss / 2, (NearMiss - NearMissBelow) / 2)
                                 .Sized(area.size.x + NearMiss, area.size.y + NearMiss + NearMissBelow);
    AddHitArea(area, "Margin", around).Get<Image>()->hitFilter = [](Vec2) {
        return UI::UIDragIngredient::IsAnyDragged();
    };
}

// Each area is 210 wide and centred 105 from the middle, so the two meet there without a gap or an
// overlap. The drop zones share the area's node, and the margin is a child of it.
void AddTouchArea(Node& root, const Half& half, OrderFlowController& flow) {
    const Vec2 size{CupSize.x / 2, CupSize.y};
    Node& area = AddHitArea(root, "Cup" + half.name, half.Mirrored(size.x / 2, 0).Sized(size.x, size.y));
    AddDropMargin(area, half);
    AddZone<UI::UINoodleDropZone>(area, flow).side = half.side;
    AddZone<UI::UISeasoningDropZone>(area, flow).side = half.side;
    // The numeric value of Side doubles as the slot index, so renumbering that enum would send
    // toppings to other slots.
    AddZone<UI::UIToppingSlotDropZone>(area, flow).slotIndex = static_cast<int>(half.side);
    // A wrapper goes round the whole cup, so this zone is given no side, whichever half it is
    // dropped on.
    AddZone<UI::UIWrapperDropZone>(area, flow);

    using Action = UI::ButtonCall::ActionType;
    area.Add<Button>();
    area.Add<UI::ButtonCall>(flow, half.side == Side::Left ? Action::SelectLeft : Action::SelectRight);
}

UI::CupVisualView& AddView(Node& root, OrderFlowController& flow) {
    auto& view = root.Add<UI::CupVisualView>();
    view.flow = flow;
    // Has to be set before BuildCup returns, since BuildCounter dereferences it for the trays.
    view.visuals = LoadShared<Runtime::IngredientVisualCatalogSO>("config/ingredient_visuals.json");
    view.brothVisuals = LoadShared<Runtime::BrothVisualCatalogSO>("config/broth_visuals.json");
    view.seasoningVisuals = LoadShared<Runtime::SeasoningVisualConfigSO>("config/seasoning_visuals.json");
    return view;
}

/// Back to front.
void AddLayers(Node& body, const Cup& cup) {
    AddImage(body, "Shadow", "counter/cup_shadow", Offset(0, -114));
    AddImage(body, "Paper", "counter/cup");
    cup.view.topImage = AddImage(body, "Wrapper", "counter/cup_band", Offset(0, -56));
    AddContents(body, Left, cup.view.left);
    AddContents(body, Right, cup.view.right);
    AddImage(body, "Rim", "counter/cup_rim", Offset(0, MouthY));
    cup.sides.leftCupHighlight = AddSideHighlight(body, Left);
    cup.sides.rightCupHighlight = AddSideHighlight(body, Right);
    // In front of the contents and the rim, so that it covers them. The packets and the steam are
    // added later and so lie in front of the lid.
    cup.serveAnimation.lidImage = AddImage(body, "Lid", "counter/cup_lid", Offset(0, MouthY));
    cup.view.left.packetImage = AddPacket(body, Left);
    cup.view.right.packetImage = AddPacket(body, Right);
    cup.serveAnimation.steamVfx = {AddSteam(body, Left), AddSteam(body, Right)};
}

// Takes the flow from the view, so AddView must have run. Both effects are given the body, which
// leaves the root and the bowl to others.
void AddFeedback(Node& body, UI::CupVisualView& view) {
    auto& bounce = body.Add<UI::CupBounceFeedback>();
    bounce.flow = view.flow;
    bounce.cupTransform = body;

    auto& wrong = body.Add<UI::IrreversibleWrongFeedbackUI>();
    wrong.flow = view.flow;
    wrong.cupRoot = body;
    wrong.flasher = body.Add<UI::UIFlashPulse>();
    wrong.cupVisual = view;
}

}  // namespace

Cup BuildCup(Node& counter, OrderFlowController& flow) {
    Node& root = AddNode(counter, "Cup", At(540, 1335).Sized(CupSize.x, CupSize.y));
    // The components are created here, before the images exist. AddLayers and AddFeedback then
    // reach them through the references in `cup`, which being const does not prevent.
    const Cup cup{root, AddView(root, flow), root.Add<UI::SideSelectionIndicator>(),
                  root.Add<Runtime::CompletionAnimController>()};
    cup.sides.flow = flow;

    // The serve moves the bowl and the bounce scales the body within it, so neither disturbs the other.
    Node& bowl = AddNode(root, "Bowl");
    Node& body = AddNode(bowl, "Body");
    cup.serveAnimation.bowlRoot = bowl;
    AddLayers(body, cup);
    AddFeedback(body, cup.view);

    // Children of the root and not of the bowl, so the touch areas stay in place while the serve
    // moves the pictures. Added last, they lie in front of the cup's images.
    AddTouchArea(root, Left, flow);
    AddTouchArea(root, Right, flow);
    return cup;
}

}  // namespace Zarnel2::Game
