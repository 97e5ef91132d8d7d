// The base of the services that the App owns and any code may reach, such as `Time::Current()`.
#pragma once

#include <cassert>

namespace Zarnel2::inline Engine {

template <class Service>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static Service& Current() {
        assert(Exists() && "no App is running");
        return static_cast<Service&>(*_current);
    }
    static bool Exists() { return _current != nullptr; }

protected:
    Ambient() {
        assert(!Exists() && "only one App runs at a time");
        _current = this;
    }
    ~Ambient() { _current = nullptr; }

private:
    static inline Ambient* _current = nullptr;
};

}  // namespace Zarnel2::inline Engine
