// Checked handles: a Ref reads as empty once its target is gone. It is trivially copyable, so a tween may capture it.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Zarnel2::inline Engine {

/// The base of everything that a Ref can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class>
    friend class Ref;

    /// Outlives its object and goes to the next one with a new generation, which is how an old Ref can tell.
    struct Slot {
        std::uint64_t generation = 0;
        Slot* nextFree = nullptr;
    };
    static inline Slot* _freeSlots = nullptr;

    Slot* _slot;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// `T` may be an interface that is not itself Tracked.
    Ref(T& target, const Tracked& life) : _target(&target), _slot(life._slot), _generation(_slot->generation) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Tracked, U> Ref(U& target) : Ref(target, target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) {
        if (target) *this = Ref(*target, *target);
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _slot(other._slot), _generation(other._generation) {}

    T* Get() const { return _target && _slot->generation == _generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(Get() && "the Ref is empty");
        return *_target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    const Tracked::Slot* _slot = nullptr;
    std::uint64_t _generation = 0;
};

}  // namespace Zarnel2::inline Engine
