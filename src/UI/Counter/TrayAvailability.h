// The trays, which lock and fade the items that the player cannot use yet.
#pragma once

#include <optional>

#include "Runtime/Flow/OrderFlowController.h"
#include "UI/Counter/UIDragIngredient.h"

namespace Zarnel2::UI {

/// Looks after the items of one kind below its node. Without a flow it stays inert.
class TrayAvailabilityUI : public Component {
public:
    Ref<Runtime::OrderFlowController> flow;

    void Refresh();

protected:
    using Kind = UIDragIngredient::IngredientKind;
    static constexpr Color Faded{1, 1, 1, 0.35f};

    struct Item {
        Ref<UIDragIngredient> drag;
        Ref<Image> image;
        /// As it was last presented. Nothing else locks or tints an item, and a drag that ends leaves it as locked.
        std::optional<bool> usable;

        /// Locking it this way also takes its ghost out of the player's hand.
        void SetDraggable(bool draggable) const { drag->SetEnabled(draggable); }
        void SetTouchable(bool touchable) const { drag->GetNode().SetTouchable(touchable); }
        void Tint(Color color) const;
    };

    /// All that the trays' rules read of the flow.
    struct FlowReading {
        bool canUse = false;
        bool hasNoodle = false;
        bool hasBothSeasonings = false;
        int level = 0;
        std::string seasoningLeft, seasoningRight;
    };

    explicit TrayAvailabilityUI(Kind kind) : _kind(kind) {}

    void OnCreate() override;

private:
    void OnStart() override { Refresh(); }
    virtual void OnMissingFlow() const {}
    /// By `reading` alone, so that an item can change only when the reading does.
    virtual bool IsUsable(const Item& item, const FlowReading& reading) const = 0;
    virtual void Present(const Item& item, bool usable) const = 0;

    /// Reads the flow again, and tells whether anything has changed since the last reading.
    bool ReadFlow();

    Kind _kind;
    std::vector<Item> _items;
    FlowReading _reading;
    bool _hasRead = false;
};

class NoodleTrayAvailabilityUI : public TrayAvailabilityUI {
public:
    NoodleTrayAvailabilityUI() : TrayAvailabilityUI(Kind::Noodle) {}

    Color available;
    Color disabled = Faded;

private:
    void OnMissingFlow() const override;
    bool IsUsable(const Item& item, const FlowReading& reading) const override;
    void Present(const Item& item, bool usable) const override;
};

class SeasoningTrayAvailabilityUI : public TrayAvailabilityUI {
public:
    SeasoningTrayAvailabilityUI() : TrayAvailabilityUI(Kind::Seasoning) {}

    Color available;
    Color disabled = Faded;

private:
    void OnMissingFlow() const override;
    bool IsUsable(const Item& item, const FlowReading& reading) const override;
    void Present(const Item& item, bool usable) const override;
};

class ToppingTrayAvailabilityUI : public TrayAvailabilityUI {
public:
    ToppingTrayAvailabilityUI() : TrayAvailabilityUI(Kind::Topping) {}

    Color normal;
    Color locked = Faded;

private:
    bool IsUsable(const Item& item, const FlowReading& reading) const override;
    void Present(const Item& item, bool usable) const override;
};

class WrapperTrayAvailabilityUI : public TrayAvailabilityUI {
public:
    WrapperTrayAvailabilityUI() : TrayAvailabilityUI(Kind::Wrapper) {}

    int wrapperUnlockLevel = 8;
    Color normal;
    Color locked = Faded;

private:
    void OnCreate() override;
    bool IsUsable(const Item& item, const FlowReading& reading) const override;
    void Present(const Item& item, bool usable) const override;
};

}  // namespace Zarnel2::UI
