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
    PatienceSystem patience;
    if (!slot.order || !UsesPatience()) return patience;
    const ZarnConfigSO& config = *_settings.config;
    patience.Start(config.ScalePatience(config.ppMax, _settings.Level()), config.ppIdlePenaltyAmount,
                   config.ppIdleThresholdSeconds);
    SetReceiptDecay(patience, slot.token == Domain::TokenState::Receipt);
    return patience;
}

void QueuePatience::UpdateServedPatience() const {
    if (!_line.served || _settings.flow->ActiveCustomerSource() != Domain::CustomerSource::Queue) return;
    _presenter.ShowPatience(*_line.served);
}

QueueCustomer* QueuePatience::UpdateSlotPatiences() const {
    if (!UsesPatience() || _settings.IsLevelEnding() || _line.queueAnimating) return nullptr;
    for (const auto& customer : _line.Customers()) {
        PatienceSystem& patience = customer->patience;
        if (!customer->IsWaiting() || _line.IsServed(*customer) || customer->HoldsCoin() || !patience.IsActive())
            continue;

        // However busy the player is, it is with someone else.
        patience.Tick(Time::Delta(Clock::Game), /*hadAnyInputThisFrame=*/false);
        if (patience.HasRunOut()) {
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
        if (customer->coinConversionAt > 0 && Random::Below(100) < percent) {
            Convert(*customer);
        } else {
            customer->coinConversionAt = now + ComputeCoinConversionDelay(*customer);
        }
    }
}

void QueuePatience::SetReceiptDecay(PatienceSystem& patience, bool enabled) const {
    const auto& config = _settings.config;
    if (config) patience.SetReceiptDecay(enabled, config->ppReceiptDecayAmount, config->ppReceiptDecayInterval);
}

int QueuePatience::ConversionPercent(const QueueCustomer& customer) const {
    const VendingEscalationConfigSO* escalation = _settings.flow->VendingEscalation();
    return customer.tutorialStep > 0 || !escalation ? 100 : escalation->GetSlotBConversionPercent(_settings.Level());
}

void QueuePatience::Convert(QueueCustomer& customer) const {
    customer.token = Domain::TokenState::Receipt;
    customer.coinConversionAt = 0;
    SetReceiptDecay(customer.patience, true);
    PatienceSystem& servedPatience = _settings.flow->Patience();
    if (_line.IsServed(customer) && servedPatience.IsActive()) SetReceiptDecay(servedPatience, true);
    _presenter.ApplySlot(customer);
}

}  // namespace Zarnel2::Runtime
