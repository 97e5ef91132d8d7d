/*
 * Sets up an order flow on a small scene of its own and turns what it raises and reports into one
 * line of words. The constructor wires the nodes, steps once, opens analytics and only then
 * subscribes. Tests go on with BeginAt, take an order, and use the fill and serve helpers. Heard
 * hands over the words gathered so far and starts again from empty.
 */
#include "Runtime/Flow/FlowRig.h"

#include "Runtime/Analytics/AnalyticsGateway.h"

namespace Zarnel2::Testing {

using namespace Domain;

FlowRig::FlowRig() {
    Start([this](Node& root) {
        BuildCup(root);
        Node& node = root.AddChild("Flow");
        flow = node.Add<Runtime::OrderFlowController>();
        flow->config = config;
        flow->orderGenConfig = std::make_shared<Runtime::OrderGenerationConfigSO>();
        flow->completionAnim = anim;
        flow->ingredientPlaceSfx = node.Add<AudioSource>();
        flow->ingredientPlaceSfx->clip = &Audio::Clip("ingredient_ding");
    });
    Step();
    Runtime::AnalyticsGateway::Open();
    Listen();
}

// Runs before the flow is made, because the flow is handed the animation. The hot water ends up at
// (310, 20), level with the bowl and to its right.
void FlowRig::BuildCup(Node& root) {
    Node& bowl = root.AddChild("Bowl");
    bowl.position = BowlRest;
    anim = bowl.Add<Runtime::CompletionAnimController>();
    anim->bowlRoot = bowl;
    anim->lidImage = bowl.AddChild("Lid").Add<Image>();
    anim->steamVfx = {bowl.AddChild("Steam").Add<EffectPlayer>()};
    anim->lidRack = root.AddChild("LidRack");
    anim->hotWaterMachine = root.AddChild("HotWater");
    anim->hotWaterMachine->position = BowlRest + Vec2{300, 0};
}

void FlowRig::BeginAt(int level, int hearts, int combo) {
    // The level goes first, because it decides whether a combo is kept: at level 4 a saved combo
    // of 8 becomes 0. The last call throws away what the setup itself raised.
    flow->DebugSetLevel(level);
    flow->SetComboStreakFromSave(combo);
    flow->Hearts().ApplyLoadedHearts(hearts);
    Heard();
}

void FlowRig::AddCustomers() {
    customers = Scene::Root().AddChild("Customers").Add<StandInCustomers>();
    customers->flow = flow;
    flow->queueCustomers = customers;
    flow->vendingCustomers = customers;
}

Order FlowRig::PlainOrder(ServiceType service) {
    return {service, "ramen", "udon", "spicy", "curry"};
}

void FlowRig::FillCup() {
    // Needs an active order. Noodles, seasonings and toppings follow in the sequence that the cup
    // insists on, and as toppings toggle, a second filling would take them off again.
    const Order& order = *flow->ActiveOrder();
    flow->SetNoodleToSide(Side::Left, order.NoodleA);
    flow->SetNoodleToSide(Side::Right, order.NoodleB);
    flow->SetSeasoningToSide(Side::Left, order.SeasoningA);
    flow->SetSeasoningToSide(Side::Right, order.SeasoningB);
    flow->SetWrapper(order.RequiredWrapper);
    for (const std::string& topping : order.RequiredToppings) flow->ToggleTopping(topping);
}

void FlowRig::Serve() {
    FillCup();
    // Both buttons are pressed, since the one that does not suit the order does nothing.
    flow->CommitEatIn();
    flow->CommitSealGo();
    WaitUntil([&] { return !anim->IsPlaying(); });
}

void FlowRig::ServeWrongCup() {
    FillCup();
    // The order must be one to eat in, as the plain one is. Returns at once, while the failure
    // follows after a delay.
    flow->SetNoodle("gravel");
    flow->CommitEatIn();
}

std::string FlowRig::Heard() {
    // Picks up reports that came after the last event, which would otherwise wait for the next
    // one.
    Note("");
    return std::exchange(_heard, {});
}

void FlowRig::Listen() {
    Hear(flow->OnOrderStartedFromVending, "FromVending");
    Hear(flow->OnOrderCommittedPerfect, "Committed");
    Hear(flow->OnOrderServedPerfect, "Served");
    Hear(flow->OnOrderEnded, "Ended");
    Hear(flow->OnComboChanged, "Combo");
    Hear(flow->OnComboMilestone, "Milestone");
    Hear(flow->OnLevelCompleted, "Completed");
    Hear(flow->OnDebugLevelChanged, "LevelChanged");
    Hear(flow->OnTutorialCustomerLeftWithoutServe, "TutorialLeft");
    _subscriptions.push_back(flow->OnChanged.Subscribe([this] { ++changes; }));
    _subscriptions.push_back(flow->OnNewOrderStarted.Subscribe([this](auto&) { Note("Started"); }));
    _subscriptions.push_back(flow->OnIrreversibleWrong.Subscribe([this](auto&) { Note("Wrong"); }));
    _subscriptions.push_back(
        flow->Hearts().OnHeartsChanged.Subscribe([this](int hearts, int) { Note(fmt::format("Hearts({})", hearts)); }));
}

void FlowRig::Hear(Event<>& event, std::string name) {
    // The name is copied into the callback, which lives on after this call.
    _subscriptions.push_back(event.Subscribe([this, name] { Note(name); }));
}

void FlowRig::Hear(Event<int>& event, std::string name) {
    _subscriptions.push_back(event.Subscribe([this, name](int value) { Note(fmt::format("{}({})", name, value)); }));
}

void FlowRig::Note(std::string_view happening) {
    const auto add = [this](std::string_view word) { _heard.append(_heard.empty() ? "" : " ").append(word); };
    // Only the new lines are read, so that a whole game stays quick.
    AnalyticsRecording fresh;
    // The exchange gives the old count and stores the new one: with 2 lines read and 5 present,
    // the last 3 are copied and 5 is remembered.
    fresh.lines.assign(analytics.lines.begin() + std::exchange(_reportsHeard, analytics.lines.size()),
                       analytics.lines.end());
    // Reports go in ahead of the event that is being noted, so one made just before an event also
    // stands before it.
    for (const std::string& name : fresh.EventNames()) add(name);
    if (!happening.empty()) add(happening);
}

}  // namespace Zarnel2::Testing
