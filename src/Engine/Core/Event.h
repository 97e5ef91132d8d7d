// Multicast events. A handler may subscribe, unsubscribe or raise again: one that is added during a raise first hears
// the next raise, and one that is removed is not called any more.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Zarnel2::inline Engine {

namespace Detail {

struct Listener : Tracked {
    Listener() { ++count; }
    ~Listener() { Cancel(); }

    void Cancel() {
        if (std::exchange(listening, false)) --count;
    }

    static inline int count = 0;
    bool listening = true;
};

}  // namespace Detail

/// Keeps a handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Detail::Listener& listener) : _listener(listener) {}
    Subscription(Subscription&& other) noexcept : _listener(std::exchange(other._listener, {})) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(_listener, other._listener);
        return *this;
    }
    ~Subscription() {
        if (_listener) _listener->Cancel();
    }

    /// How many exist, for finding leaks.
    static int Count() { return Detail::Listener::count; }

private:
    Ref<Detail::Listener> _listener;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        if (_raising == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->listening; });
        return Subscription(*_entries.emplace_back(std::make_unique<Entry>(std::move(handler))));
    }

    void Raise(Args... args) {
        ++_raising;
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (_entries[i]->listening) _entries[i]->handler(args...);
        }
        --_raising;
    }

private:
    struct Entry : Detail::Listener {
        explicit Entry(Handler call) : handler(std::move(call)) {}
        Handler handler;
    };

    std::vector<std::unique_ptr<Entry>> _entries;
    int _raising = 0;
};

}  // namespace Zarnel2::inline Engine
