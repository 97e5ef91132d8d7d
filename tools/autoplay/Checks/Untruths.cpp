/*
 * Compares what is drawn with the state behind it, one part of the shop at a time: queue, bubbles,
 * cup, counters, memory wall and popups. Each check reads both sides itself, shares nothing with
 * the others and returns a sentence on the first mismatch, or nothing. They suit only a shop at
 * rest, as a customer walking in or a lesson fading would be reported as wrong.
 */
#include "Checks/Untruths.h"

#include "Engine/Canvas/HorizontalLayout.h"
#include "Player/Waiter.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Support/Shop.h"
#include "UI/Shop/MemoryWallView.h"

namespace Zarnel2::Autoplay {
namespace {

using Testing::Shop;
using Untruth = std::optional<std::string>;

/// However long it is, a queue stands evenly about the middle of its row.
Untruth InTheQueue() {
    const auto& queue = Shop::The<Runtime::QueueCustomersController>();
    const Runtime::QueueLine& line = queue.Line();
    const int fewest = Shop::Level() == 2 ? 1 : queue.GetQueueSize();  // there it grows only when somebody leaves
    if (line.Size() < fewest) return fmt::format("the queue has only {} customer(s)", line.Size());

    const float gap = queue.queueContainer->Get<HorizontalLayout>()->spacing;
    for (int slot = 0; slot < line.Size(); ++slot) {
        Node& node = line[slot].GetNode();
        // Half-steps appear when the number is even: three customers stand at -1, 0 and 1, four at
        // -1.5, -0.5, 0.5 and 1.5.
        const float fromMiddle = static_cast<float>(slot) - static_cast<float>(line.Size() - 1) / 2;
        // One step is a customer's width and the gap. With a width of 100 and a gap of 20, the
        // first of four belongs at -180.
        const Vec2 place{fromMiddle * (gap + node.size.x), 0};
        if (!node.IsActiveSelf() || glm::distance(node.position, place) > 0.1f) return node.name + " is out of line";
        // Asked of the whole hierarchy, so a patience bar inside a hidden bubble counts as not
        // shown.
        const bool showsOrder = node.Find("OrderBubble/Content/Patience")->IsActiveInHierarchy();
        if (showsOrder != line[slot].order.has_value()) return node.name + " has the wrong bubble";
    }
    return std::nullopt;
}

Untruth InTheBubbles() {
    const Node* inHand = Waiter::BubbleInHand();
    // The negations reduce both sides to whether there is one at all; either both exist or neither
    // does.
    if (!inHand != !Shop::Flow().ActiveOrder()) return "the outlined bubble and the order in hand disagree";
    for (Node* customer : Waiter::Customers()) {
        Node& bubble = *customer->Find("OrderBubble");
        const Node& content = *bubble.Find("Content");
        const bool outlined = customer->Find("Body/Figure/Outline")->IsActiveSelf();
        // Two separate signs of being picked, an outline on the figure and a bubble enlarged or
        // shrunk by more than 1%. Either one left on a customer who is not being served is an
        // error.
        const bool standsOut = outlined || std::abs(content.scale - 1) > 0.01f;
        if (standsOut && &bubble != inHand) return customer->name + " stands out without being served";
    }
    return std::nullopt;
}

Untruth InTheCup() {
    const Domain::CupAssemblyState& cup = Shop::Flow().Cup();
    // Noodle and seasoning have a value for each half, whereas each topping slot is drawn on both
    // halves and so is listed twice.
    const std::pair<std::string, std::string_view> layers[] = {
        {"LeftPart/Noodle", cup.NoodleLeft},       {"RightPart/Noodle", cup.NoodleRight},
        {"LeftPart/Seasoning", cup.SeasoningLeft}, {"RightPart/Seasoning", cup.SeasoningRight},
        {"LeftPart/Topping1", cup.ToppingSlot1},   {"RightPart/Topping1", cup.ToppingSlot1},
        {"LeftPart/Topping2", cup.ToppingSlot2},   {"RightPart/Topping2", cup.ToppingSlot2}};
    for (const auto& [path, id] : layers) {
        const Image& image = *Shop::Find("Cup/" + path).Get<Image>();
        // A missing sprite counts as fully transparent, so an empty layer may either have none or
        // be faded out.
        const float alpha = image.sprite ? image.color.a * image.GetNode().alpha : 0;
        // Only the two ends will do: exactly 0 for an empty layer, exactly 1 for a filled one,
        // whose sprite name must contain the id. Alpha can be 1 only with a sprite, so the name is
        // not read from a null one.
        const bool right = id.empty() ? alpha == 0 : alpha == 1 && image.sprite->name.find(id) != std::string::npos;
        if (!right) return fmt::format("the cup's {} does not show \"{}\"", path, id);
    }
    return std::nullopt;
}

Untruth InTheCounters() {
    const Runtime::OrderFlowController& flow = Shop::Flow();
    // At rest the game should have moved on from a level with all its hearts; only the stop at the
    // end of the game may keep them.
    if (Shop::Hearts() >= flow.HeartsRequired() && !flow.IsEndOfGameCustomerStop()) return "a won level goes on";
    const std::string shown = Shop::TextOf("HeartCounter") + ' ' + Shop::TextOf("LevelCounter");
    // With 3 of 5 hearts on level 2 of 40, the two counters together must read "3/5 2/40".
    const std::string truth =
        fmt::format("{}/{} {}/{}", Shop::Hearts(), flow.HeartsRequired(), Shop::Level(), flow.EffectiveMaxLevel());
    return shown == truth ? Untruth() : fmt::format("the counters show {} for {}", shown, truth);
}

Untruth OnTheMemoryWall() {
    Domain::MemoryWallState state;
    // Loaded afresh, so the wall is held against what is stored and not against what the view
    // believes.
    state.Load();
    for (int index = 0; const auto& slot : Shop::The<UI::MemoryWallView>().slots) {
        const bool hung = slot->slotImage->sprite == slot->unlockedSprite;
        // The picture must agree both ways: a locked slot with the unlocked picture is as wrong as
        // the reverse. The index moves on within the comparison, in step with the slots.
        if (hung != state.IsSlotUnlocked(index++)) return slot->GetNode().name + " shows the wrong picture";
    }
    const bool lit = Shop::IsShown("DeskLamp") == state.DeskLampEnabled() &&
                     Shop::IsShown("MemoryWall/Bulbs") == state.FrameLightsEnabled();
    return lit ? Untruth() : "the lamp or the bulbs are wrong";
}

Untruth InThePopups() {
    if (Shop::Flow().IsEndOfGameCustomerStop() && !Shop::IsShown("FinishedPopup")) return "the game has no end";
    const Node& overlay = Shop::Find("TutorialOverlay");
    // While a lesson has its text the overlay must be fully opaque, and the signs of leftovers
    // below do not apply, since a running lesson may show them rightly.
    if (Shop::TryFind("TutorialText")) return overlay.alpha == 1 ? Untruth() : "a lesson is half faded";
    // The cup's sorting order is optional, and having one at all counts, even 0.
    const bool lingers = overlay.alpha > 0 || overlay.blocksHits || Shop::Find("Cup").sortingOrder;
    return lingers ? Untruth("a lesson has not been cleared away") : std::nullopt;
}

}  // namespace

Untruth FindUntruth() {
    // The order decides which untruth is reported when there are several.
    for (const auto find : {InTheQueue, InTheBubbles, InTheCup, InTheCounters, OnTheMemoryWall, InThePopups}) {
        if (Untruth untruth = find()) return untruth;
    }
    return std::nullopt;
}

}  // namespace Zarnel2::Autoplay
