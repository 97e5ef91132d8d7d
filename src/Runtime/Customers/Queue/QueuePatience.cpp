/*
 * Runs down the patience of customers who wait while another is served, and turns coins into
 * receipts on a timer. The served customer's patience belongs to the flow, so here it is only
 * shown. A conversion changes token, decay and look together.
 */
#include "Runtime/Customers/Queue/QueuePatience.h"

#include "Engine/Core/Random.h"

namespace Zarnel2::Runtime {
namespace {

float ComputeCoinConversionDelay(const SlotData& slot) {
    if (slot.tutorialStep > 0) return QueuePatience::SlotBConversionDelayTutorialCoin;
    return Random::Range(QueuePatience::SlotBConversionDelayMin, QueuePatience::SlotBConversionDelayMax);
}

}  // namespace

PatienceSystem QueuePatience::CreateSlotPatience(const SlotData& slot) const {
    if (!slot.order || !UsesPatience()) return {};
    const int maximum = _settings.config->ScalePatience(_settings.config->ppMax, _settings.Level());
    return _settings.StartPatience(maximum, slot.token == Domain::TokenState::Receipt);
}

void QueuePatience::UpdateServedPatience() const {
    if (_line.served && _settings.IsServing(Domain::CustomerSource::Queue)) _presenter.ShowPatience(*_line.served);
}

QueueCustomer* QueuePatience::UpdateSlotPatiences() const {
    if (!UsesPatience() || _settings.IsLevelEnding() || _line.queueAnimating) return nullptr;
    for (const auto& customer : _line.Customers()) {
        PatienceSystem& patience = customer->patience;
        // A coin holder's patience stands still until Convert has turned the coin into a receipt.
        const bool isKeptWaiting = customer->IsWaiting() && !_line.IsServed(*customer) && !customer->HoldsCoin();
        if (!isKeptWaiting || !patience.IsActive()) continue;

        // However busy the player is, it is with someone else.
        patience.Tick(Time::Delta(Clock::Game), /*hadAnyInputThisFrame=*/false);
        if (patience.HasRunOut()) {
            // Once stopped, the patience is no longer active, so the next frame does not report
            // the same customer again.
            patience.Stop();
            return customer.get();
        }
        _presenter.ShowPatience(*customer);
    }
    return nullptr;
}

void QueuePatience::UpdateSlotBConversion() const {
    if (!_settings.flow) return;
    const double now = Time::Now(Clock::Game);
    for (const auto& customer : _line.Customers()) {
        if (!customer->HoldsCoin() || !customer->IsWaiting() || now < customer->coinConversionAt) continue;
        const int percent = ConversionPercent(*customer);
        if (percent <= 0) continue;
        // A conversion time of 0 means that no timer has been set, so the first pass only sets
        // one. A tutorial coin first seen at second 50 gets 60, and converts then because its
        // percentage is 100. At 30 percent, rolls 0 to 29 convert and the others wait for another
        // delay.
        if (customer->coinConversionAt > 0 && Random::Below(100) < percent) {
            Convert(*customer);
        } else {
            customer->coinConversionAt = now + ComputeCoinConversionDelay(*customer);
        }
    }
}

int QueuePatience::ConversionPercent(const QueueCustomer& customer) const {
    const VendingEscalationConfigSO* escalation = _settings.flow->VendingEscalation();
    return customer.tutorialStep > 0 || !escalation ? 100 : escalation->GetSlotBConversionPercent(_settings.Level());
}

void QueuePatience::Convert(QueueCustomer& customer) const {
    customer.token = Domain::TokenState::Receipt;
    customer.coinConversionAt = 0;
    _settings.SetReceiptDecay(customer.patience, true);
    PatienceSystem& servedPatience = _settings.flow->Patience();
    // While this customer is served, the flow runs a patience of its own, which has to change its
    // decay as well.
    if (_line.IsServed(customer) && servedPatience.IsActive()) _settings.SetReceiptDecay(servedPatience, true);
    _presenter.ApplySlot(customer);
}

}  // namespace Zarnel2::Runtime
