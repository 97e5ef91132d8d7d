// What waiting does to the queue's customers: their patience runs down, and a coin turns into a receipt.
#pragma once

#include "Runtime/Customers/Queue/QueuePresenter.h"

namespace Zarnel2::Runtime {

class QueuePatience {
public:
    // Seconds of game time between two tries at converting a coin.
    static constexpr float SlotBConversionDelayMin = 10, SlotBConversionDelayMax = 12;
    static constexpr float SlotBConversionDelayTutorialCoin = 10;

    QueuePatience(const QueueSettings& settings, const QueueLine& line, const QueuePresenter& presenter)
        : _settings(settings), _line(line), _presenter(presenter) {}

    /// Inactive for a customer without an order, and when the game is played without patience.
    PatienceSystem CreateSlotPatience(const SlotData& slot) const;

    void UpdateServedPatience() const;
    /// Returns the customer whose patience has just run out, if any. Those behind it are not ticked in this frame.
    QueueCustomer* UpdateSlotPatiences() const;
    void UpdateSlotBConversion() const;

private:
    bool UsesPatience() const { return _settings.flow && _settings.config && _settings.config->usePatience; }
    int ConversionPercent(const QueueCustomer& customer) const;
    void Convert(QueueCustomer& customer) const;

    const QueueSettings& _settings;
    const QueueLine& _line;
    const QueuePresenter& _presenter;
};

}  // namespace Zarnel2::Runtime
