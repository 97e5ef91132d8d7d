// What the queue needs of the vending bench. The bench knows the queue, so the queue knows only this.
#pragma once

#include "Engine/Core/Routine.h"
#include "Runtime/Flow/Customers.h"
#include "UI/Customers/CharacterSpriteCatalogSO.h"

namespace Zarnel2::Runtime {

class VendingBench : public VendingCustomers {
public:
    virtual bool IsBenchFull() const = 0;
    virtual UI::CharacterIds GetUsedCharacterIds() const = 0;
    virtual bool TrySpawnRandomOrder() = 0;

    virtual void UnmarkServed() = 0;
    virtual void HandleServedOrderEnded(bool success) = 0;

    virtual void SetSkipNextRegenerateFromDebugLevelChanged() = 0;
    virtual bool HasBlockingAnimationForLevelTransition() const = 0;
    /// Runs on the queue's component, which may stop it at any point.
    virtual Routine CoSilentParallelExitForLevelTransition() = 0;

protected:
    ~VendingBench() = default;
};

}  // namespace Zarnel2::Runtime
