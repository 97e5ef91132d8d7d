// Scope guards for routines. Stopping a routine runs its destructors, so what a guard holds cannot be stranded.
#pragma once

#include <utility>

#include "Engine/Core/Ref.h"

namespace Zarnel2::inline Engine {

/// Runs an action when its scope ends, however it ends.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { _action(); }

private:
    Action _action;
};

/// True for as long as anyone holds it, so that overlapping sequences cannot clear it for each other.
class Flag : public Tracked {
public:
    class [[nodiscard]] Hold {
    public:
        Hold() = default;
        explicit Hold(Flag& flag) : _flag(flag) { ++flag._holds; }
        Hold(Hold&& other) noexcept : _flag(std::exchange(other._flag, {})) {}
        Hold& operator=(Hold other) noexcept {
            std::swap(_flag, other._flag);
            return *this;
        }
        ~Hold() { Release(); }

        void Release() {
            if (const Ref<Flag> flag = std::exchange(_flag, {})) --flag->_holds;
        }

    private:
        Ref<Flag> _flag;
    };

    Hold Raise() { return Hold(*this); }
    bool IsSet() const { return _holds > 0; }
    explicit operator bool() const { return IsSet(); }

private:
    int _holds = 0;
};

/// Borrows a property for an animation and puts its resting value back afterwards.
///
///     const AtRest rest(node, node.scale);
///     co_await Tween(Clock::Real, 0.2f, [&](float f) { node.scale = *rest * (1 + f); });
///
/// Animations that overlap on one property all see the value it had before the first of them, never a value in
/// mid-flight, and the last one to end restores it.
template <class Value>
class [[nodiscard]] AtRest {
public:
    AtRest(const Tracked& owner, Value& property)
        : _property(property, owner), _rest(property), _next(std::exchange(_first, this)) {
        if (const AtRest* other = Other()) _rest = other->_rest;
    }
    AtRest(const AtRest&) = delete;
    AtRest& operator=(const AtRest&) = delete;

    ~AtRest() {
        if (_property && !Other()) *_property = _rest;
        AtRest** link = &_first;
        while (*link != this) link = &(*link)->_next;
        *link = _next;
    }

    const Value& operator*() const { return _rest; }
    const Value* operator->() const { return &_rest; }

private:
    const AtRest* Other() const {
        const AtRest* other = _first;
        while (other && (other == this || other->_property != _property)) other = other->_next;
        return other;
    }

    static inline AtRest* _first = nullptr;

    Ref<Value> _property;
    Value _rest;
    AtRest* _next;
};

}  // namespace Zarnel2::inline Engine
