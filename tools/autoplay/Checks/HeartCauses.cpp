/*
 * Turns order events and the state of the queue and bench into a tally of the hearts that may be
 * gained or lost in a frame. Subscriptions note how a cup was judged, and the end of its order
 * turns that into a gain or a loss. EndFrame adds what only a comparison between frames can show,
 * finished candies and patience that ran out, then hands the tally over and starts the next from
 * zero. It has to run once a frame, because the bars noted in one frame explain the time-outs of
 * the next.
 */
#include "Checks/HeartCauses.h"

#include "Support/Shop.h"

namespace Zarnel2::Autoplay {
namespace {

using Testing::Shop;

bool IsInSight(const Ref<Slider>& bar) {
    return bar && bar->GetNode().IsActiveInHierarchy();
}

}  // namespace

HeartCauses::HeartCauses()
    : _flow(Shop::Flow()),
      _queue(Shop::The<Runtime::QueueCustomersController>()),
      _customerPlaces{&Shop::FindAny("QueueRow"), &Shop::FindAny("BenchSeats")} {
    _subscriptions.push_back(_flow.OnOrderCommittedPerfect.Subscribe([this] { _cup = Cup::Perfect; }));
    _subscriptions.push_back(_flow.OnIrreversibleWrong.Subscribe([this](const auto&) { _cup = Cup::Wrong; }));
    _subscriptions.push_back(_flow.OnOrderEnded.Subscribe([this] { AnswerCup(); }));
}

HeartCauses::Allowance HeartCauses::EndFrame() {
    WatchCandy();
    // Judges the bars noted at the end of the last frame, so it must come before
    // NoteNearlyEmptyBars, which replaces them.
    _allowance.lossesPossible += CountPatienceRunOut();
    NoteNearlyEmptyBars();
    // An answer lapses with its order and cannot pay for a later one. This waits until the bars
    // are noted, as that step still asks about a wrong cup.
    if (!_flow.IsBusy()) _cup = Cup::None;
    return std::exchange(_allowance, {});
}

void HeartCauses::AnswerCup() {
    const Cup cup = std::exchange(_cup, Cup::None);
    if (cup == Cup::Perfect) ++_allowance.gainsDue;
    if (cup == Cup::Wrong) ++_allowance.lossesPossible;
    if (cup == Cup::None && _nearlyEmptyBars.empty()) _allowance.orderEndedWithoutCause = true;
}

void HeartCauses::WatchCandy() {
    const Runtime::QueueLine& line = _queue.Line();
    // The optional says that somebody was eating; the Ref inside it turns null when that customer
    // is destroyed. A customer still there makes the heart due, a vanished one makes it merely
    // possible.
    if (_eatingCandy && !line.candyAnimating) {
        if (_flow.IsLive()) {
            ++(*_eatingCandy ? _allowance.gainsDue : _allowance.gainsPossible);
        } else {
            ++_candiesCutShort;  // their hearts come as play is entered again, unless the level begins afresh
        }
        _eatingCandy.reset();
    }
    if (_flow.IsLive()) _allowance.gainsPossible += std::exchange(_candiesCutShort, 0);
    std::erase(_givenCandy, nullptr);
    for (const auto& customer : line.Customers()) {
        if (!customer->CameForCandy() || customer->stage != Runtime::QueueCustomer::Stage::Thanking) continue;
        // Thanking lasts for many frames, and without this list one candy would count again in
        // each of them.
        if (std::ranges::count(_givenCandy, Ref<Runtime::QueueCustomer>(*customer)) > 0) continue;
        _givenCandy.emplace_back(*customer);
        _eatingCandy = _givenCandy.back();
    }
}

// A customer who gives up puts the order away.
int HeartCauses::CountPatienceRunOut() const {
    return static_cast<int>(std::ranges::count_if(_nearlyEmptyBars, std::not_fn(IsInSight)));
}

void HeartCauses::NoteNearlyEmptyBars() {
    const Runtime::ZarnConfigSO& config = *_flow.config;
    // The most that a bar can lose if all three penalties fall together. With penalties of 2, 3
    // and 10, a bar at 15 is noted and one at 16 is not.
    const int steepestDrop = config.ppIdlePenaltyAmount + config.ppReceiptDecayAmount + config.ppMistakePenalty;
    _nearlyEmptyBars.clear();
    for (const Node* place : _customerPlaces) {
        for (const auto& customer : place->Children()) {
            const auto view = customer->Get<UI::CustomerView>();
            const Ref<Slider> bar = view->patienceSlider;
            // AnswerCup already allows a loss for this customer, and noting the bar too would
            // allow two for one cup.
            const bool emptiedByWrongCup = _cup == Cup::Wrong && view->bubbleHighlight->IsActiveSelf();
            if (IsInSight(bar) && bar->Value() <= static_cast<float>(steepestDrop) && !emptiedByWrongCup) {
                _nearlyEmptyBars.push_back(bar);
            }
        }
    }
}

}  // namespace Zarnel2::Autoplay
