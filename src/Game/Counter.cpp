/*
 * Builds the player's work area: the worktop, two serve buttons, the cup with its water machine
 * and lid rack, the trays and a candy tray. Later nodes lie in front of earlier ones, so the order
 * of the steps in BuildCounter matters. The result holds references into the node tree, so it must
 * not be used after the tree is gone.
 */
#include "Game/Counter.h"

#include "Game/Furniture.h"
#include "UI/Counter/ButtonCall.h"
#include "UI/Counter/CandyTrayClick.h"
#include "UI/Effects/ButtonScaleFeedback.h"

namespace Zarnel2::Game {
namespace {

using Action = UI::ButtonCall::ActionType;
using Runtime::OrderFlowController;

void AddWorktop(Node& counter) {
    AddTiledImage(counter, "Top", "counter/top", BandBelow(CounterTop));
    AddTiledImage(counter, "Edge", "counter/edge", Band(CounterTop, CounterTop + 40));
}

// The machine and the rack come first and so lie behind the cup. `cup` is const, yet its members
// are references, so the parts they refer to can still be wired here.
Cup AddCupStation(Node& counter, OrderFlowController& flow) {
    Node& machine = AddImage(counter, "HotWaterMachine", "counter/hot_water_machine", At(160, 1262)).GetNode();
    Node& rack = AddImage(counter, "LidRack", "counter/lid_rack", At(920, 1272)).GetNode();
    const Cup cup = BuildCup(counter, flow);
    cup.serveAnimation.hotWaterMachine = machine;
    cup.serveAnimation.lidRack = rack;
    flow.completionAnim = cup.serveAnimation;
    return cup;
}

/// `service` is the part that its sprites and its text have in common.
Button& AddServeButton(Node& row, std::string name, const std::string& service, float x) {
    // With "eat_in", the sprites are counter/button_eat_in and counter/service_eat_in, and the
    // text key is button_eat_in.
    Button& button = AddButton(row, std::move(name), "counter/button_" + service, Offset(x, 0));
    Node& node = button.GetNode();
    AddImage(node, "Icon", "counter/service_" + service, Offset(-86, 7));
    AddText(node, "Label", "button_" + service, OneLine(38), Offset(44, 7).Sized(168, 96));
    node.Add<UI::ButtonScaleFeedback>();
    return button;
}

UI::AvailabilityUI& AddServeButtons(Node& counter, OrderFlowController& flow) {
    // Buttons at 380 either side of 540 share their x with the water machine, 160, and the lid
    // rack, 920.
    Node& row = AddNode(counter, "ServeButtons", At(540, 1422).Sized(1044, 136));
    auto& availability = row.Add<UI::AvailabilityUI>();
    availability.flow = flow;
    availability.commitEatInButton = AddServeButton(row, "EatInButton", "eat_in", -380);
    availability.commitSealGoButton = AddServeButton(row, "SealGoButton", "seal_go", 380);
    availability.commitEatInButton->GetNode().Add<UI::ButtonCall>(flow, Action::CommitEatIn);
    availability.commitSealGoButton->GetNode().Add<UI::ButtonCall>(flow, Action::CommitSealGo);
    return availability;
}

Node& AddCandyTray(Node& counter, OrderFlowController& flow) {
    Image& tray = AddImage(counter, "CandyTray", "counter/candy_tray", At(942, 1843));
    tray.hitTarget = true;
    tray.GetNode().Add<UI::CandyTrayClick>().flow = flow;
    return tray.GetNode();
}

}  // namespace

Counter BuildCounter(Node& parent, OrderFlowController& flow) {
    AddWorktop(parent);
    UI::AvailabilityUI& availability = AddServeButtons(parent, flow);
    // Over the buttons, so that a drop on the edge of one still reaches the cup.
    const Cup cup = AddCupStation(parent, flow);
    // A braced list is evaluated from left to right, so the trays are built before the candy tray.
    // BuildTrays needs the visuals that AddCupStation has loaded by now.
    return {cup, BuildTrays(parent, flow, *cup.view.visuals), AddCandyTray(parent, flow), availability};
}

}  // namespace Zarnel2::Game
