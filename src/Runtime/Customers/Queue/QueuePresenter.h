// Shows each customer's face, order, patience and selection on its view. It never moves or fades one.
#pragma once

#include "Runtime/Customers/Queue/QueueLine.h"

namespace Zarnel2::Runtime {

class QueuePresenter {
public:
    using TapHandler = std::function<void(int slot)>;

    QueuePresenter(const QueueSettings& settings, const QueueLine& line, TapHandler onTap)
        : _settings(settings), _line(line), _onTap(std::move(onTap)) {}

    static Domain::CharacterVariant GetVariantFromToken(Domain::TokenState token);

    /// Passes over a customer who is in the middle of a sequence.
    void ApplySlot(QueueCustomer& customer) const;
    void ApplyAllVisuals() const;
    void UpdateSelectionVisuals() const;

    /// The flow's while the customer is served, and a full bar when none is running.
    void ShowPatience(const QueueCustomer& customer) const;
    void Pose(const QueueCustomer& customer, Domain::CharacterVariant variant, Domain::CharacterEmotion mood) const;
    void ShowContentment(const QueueCustomer& customer) const;

private:
    int FullPatience() const;

    const QueueSettings& _settings;
    const QueueLine& _line;
    TapHandler _onTap;
};

}  // namespace Zarnel2::Runtime
