#include "Game/TutorialRows.h"

#include "Engine/Canvas/Build.h"
#include "Game/Style.h"
#include "UI/Tutorial/DragDemonstration.h"

namespace Zarnel2::Game {
namespace {

using Domain::CupAssemblyState;
using Domain::Order;
using UI::Always;
using UI::Locator;
using Part = Ref<Node> UI::CustomerView::*;
using Row = UI::TutorialFocusStepSettings;

// Where the foot of a text stands on the stage.
constexpr float AboveTheOrders = 690;
constexpr float AboveTheBench = 290;
constexpr float AboveTheCup = 1172;

/// One move that the order still needs: which ingredient, onto which part of the cup.
struct Move {
    std::string_view ingredient;
    std::string_view place;
};
using NextMove = Move (*)(const Order&, const CupAssemblyState&);

Move NextOfPair(std::string_view left, std::string_view right, std::string_view onLeft, std::string_view onRight) {
    if (onLeft == right || onRight == left) std::swap(left, right);  // begun the other way round, which is as good
    return onLeft != left ? Move{left, "CupLeft"} : Move{right, "CupRight"};
}

Move NextNoodle(const Order& order, const CupAssemblyState& cup) {
    return NextOfPair(order.NoodleA, order.NoodleB, cup.NoodleLeft, cup.NoodleRight);
}

Move NextSeasoning(const Order& order, const CupAssemblyState& cup) {
    return NextOfPair(order.SeasoningA, order.SeasoningB, cup.SeasoningLeft, cup.SeasoningRight);
}

Move NextWrapper(const Order& order, const CupAssemblyState&) {
    return {order.RequiredWrapper, "Bowl"};
}

Move NextTopping(const Order& order, const CupAssemblyState&) {
    return order.RequiredToppings.empty() ? Move{} : Move{order.RequiredToppings.front(), "CupLeft"};
}

/// For a customer: a hand from above would lie on their order.
Node& AddHandBeside(Node& ring) {
    constexpr Vec2 RightEdge{1, 0.5f};
    const Placement beside{.position = {60, 0}, .anchorMin = RightEdge, .anchorMax = RightEdge};
    Node& hand = AddImage(ring, "Hand", "ui/hand", beside).GetNode();
    hand.rotation = -90;
    hand.SetActive(false);
    return hand;
}

class RowWriter {
public:
    RowWriter(UI::TutorialFocusMask& mask, const TutorialSubjects& subjects)
        : _overlay(mask.GetNode()),
          _subjects(subjects),
          _handBesideRing(AddHandBeside(mask.circleHighlightImage->GetNode())) {}

    /// The hole is over the front customer, who takes the tap, as does their bubble.
    Row TapCustomer() const {
        return {.ExtraTextOffsetYPixels = TextWithoutHandAt(AboveTheOrders),
                .KeptLit = {OfFirstCustomer("OrderBubble/Content")},
                .KeptTouchable = {OfFirstCustomer("SelectButton"), OfFirstCustomer("OrderBubble")},
                .Illustration = _handBesideRing};
    }

    Row ReadFlavor() const {
        Row row = TapCustomer();
        row.DismissOnAnyTap = true;
        row.KeptLit.push_back(Always(_subjects.counter.trays.seasonings));
        return row;
    }

    Row AboutTheCup() const {
        Row row = OnTheCup(AboveTheOrders);
        row.DismissOnAnyTap = true;
        return row;
    }

    /// The hole is not over the tray, so that the text stays up until the move has been made.
    Row Drag(Node& tray, NextMove next, float textFoot) const {
        Row row = OnTheCup(textFoot);
        row.KeptLit.push_back(Always(tray));
        row.KeptTouchable = Trays();
        row.Illustration = AddDemonstration(tray, next);
        return row;
    }

    Row Serve() const {
        Row row{.FocusTarget = MatchingServeButton(),
                .HoleRadiusPixels = 160,
                .ShowHand = true,
                .BringCupCanvasAboveOverlay = true,
                .ExtraTextOffsetYPixels = 372,
                .KeptLit = {ServedBubble()},
                .KeptTouchable = Trays()};
        row.KeptTouchable.push_back(MatchingServeButton());
        return row;
    }

    Row GiveCandy() const {
        const Locator tray = Always(_subjects.counter.candyTray);
        return {.FocusTarget = tray,
                .HoleRadiusPixels = 146,
                .ShowHand = true,
                .ExtraTextOffsetYPixels = -44,
                .KeptLit = {OfFirstCustomer("SelectButton")},
                .KeptTouchable = {tray}};
    }

    /// It comes in the middle of an order, when a popup that any touch closes would go unread. So it stays until the
    /// bench is attended to or the order is served, and hinders nothing.
    Row MindTheBench() const {
        return {.FocusTarget = OfFirstOnBench(&UI::CustomerView::figure),
                .HoleRadiusPixels = 136,
                .ExtraTextOffsetYPixels = TextWithoutHandAt(AboveTheBench),
                .PresentationMode = UI::TutorialStepPresentationMode::TextOnlyWithMask,
                .KeptLit = {OfFirstOnBench(&UI::CustomerView::orderBubbleRoot), ServedBubble(),
                            Always(AddNode(_overlay, "Worktop", Band(1190, 4000)))},
                .KeptTouchable = {Always(_overlay)}};
    }

private:
    /// The lifted cup hides the hole: one wide enough to show would light the trays and cross a customer's face.
    Row OnTheCup(float textFoot) const {
        return {.FocusTarget = Always(_subjects.counter.cup.root),
                .HoleRadiusPixels = 140,
                .BringCupCanvasAboveOverlay = true,
                .ExtraTextOffsetYPixels = TextWithoutHandAt(textFoot),
                .KeptLit = {ServedBubble()}};
    }

    /// Without a hand, a text is measured from the cup's top edge.
    float TextWithoutHandAt(float foot) const {
        const Node& cup = _subjects.counter.cup.root;
        return At(0, foot).position.y - (cup.position.y + cup.size.y / 2) - UI::LayoutPixels::TextAboveCupWhenNoHand;
    }

    /// All of them, so that a slip can be put right. Those that are not yet of use lock themselves.
    std::vector<Locator> Trays() const {
        const Game::Trays& trays = _subjects.counter.trays;
        return {Always(trays.noodles), Always(trays.seasonings), Always(trays.toppings), Always(trays.wrappers)};
    }

    Locator OfFirstCustomer(std::string_view part) const {
        return [&queue = _subjects.queue, part]() -> Ref<Node> {
            const Ref<Node> slot = queue.GetSlotRect(0);
            return slot ? slot->Find(part) : nullptr;
        };
    }

    static Ref<Node> FirstActive(const Node& customers, Part part) {
        for (const auto& customer : customers.Children()) {
            const Ref<UI::CustomerView> view = customer->Get<UI::CustomerView>();
            if (view && ((*view).*part)->IsActiveInHierarchy()) return (*view).*part;
        }
        return {};
    }

    Locator ServedBubble() const {
        return [queue = _subjects.queue.queueContainer, bench = _subjects.bench.benchContainer] {
            const Ref<Node> inQueue = FirstActive(*queue, &UI::CustomerView::bubbleHighlight);
            return inQueue ? inQueue : FirstActive(*bench, &UI::CustomerView::bubbleHighlight);
        };
    }

    Locator OfFirstOnBench(Part part) const {
        return [bench = _subjects.bench.benchContainer, part] { return FirstActive(*bench, part); };
    }

    Locator MatchingServeButton() const {
        return [&flow = _subjects.flow, &buttons = _subjects.counter.availability]() -> Ref<Node> {
            const bool toGo = flow.ActiveOrder() && flow.ActiveOrder()->ServiceType == Domain::ServiceType::SealGo;
            return (toGo ? buttons.commitSealGoButton : buttons.commitEatInButton)->GetNode();
        };
    }

    Node& AddDemonstration(Node& tray, NextMove next) const {
        const auto locate = [&flow = _subjects.flow, next](Node& within, std::string_view Move::*name) -> Locator {
            return [&flow, &within, next, name]() -> Ref<Node> {
                return flow.ActiveOrder() ? within.Find(next(*flow.ActiveOrder(), flow.Cup()).*name) : nullptr;
            };
        };
        Node& finger = AddNode(_overlay, tray.name + "Demonstration", Centred());
        finger.sortingOrder = Layer::TutorialText;
        finger.SetActive(false);
        auto& demonstration = finger.Add<UI::DragDemonstration>();
        demonstration.from = locate(tray, &Move::ingredient);
        demonstration.to = locate(_subjects.counter.cup.root, &Move::place);
        demonstration.carried = AddFittedImage(finger, "Carried", "", Centred().Sized(124, 124));
        AddImage(finger, "Hand", "ui/hand", Offset(0, 96));
        return finger;
    }

    Node& _overlay;
    const TutorialSubjects& _subjects;
    Node& _handBesideRing;
};

}  // namespace

void LayOutTutorialRows(UI::TutorialFocusMask& mask, const TutorialSubjects& subjects) {
    const RowWriter rows(mask, subjects);
    const Trays& trays = subjects.counter.trays;
    mask.canvasOwnerForBringAbove = subjects.counter.cup.root;
    mask.tutorialSteps = {rows.TapCustomer(),
                          rows.AboutTheCup(),
                          rows.Drag(trays.noodles, NextNoodle, AboveTheOrders),
                          rows.Drag(trays.seasonings, NextSeasoning, AboveTheOrders),
                          rows.Serve(),
                          rows.AboutTheCup(),
                          rows.GiveCandy(),
                          rows.ReadFlavor(),
                          Row{.PresentationMode = UI::TutorialStepPresentationMode::TextOnlyNoDimming},
                          rows.MindTheBench(),
                          rows.Drag(trays.wrappers, NextWrapper, AboveTheCup),
                          rows.Drag(trays.toppings, NextTopping, AboveTheCup)};
}

}  // namespace Zarnel2::Game
