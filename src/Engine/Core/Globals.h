// The home of state that would otherwise be static. It outlives a scene reload and ends with the App, so that one
// process can play many games one after another.
#pragma once

#include <map>
#include <memory>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

class Globals : public Ambient<Globals> {
public:
    /// The App's one `T`, made on first use.
    template <class T>
    static T& Get() {
        static const char key = 0;
        std::shared_ptr<void>& value = Current()._values[&key];
        if (!value) value = std::make_shared<T>();
        return *static_cast<T*>(value.get());
    }

private:
    std::map<const void*, std::shared_ptr<void>> _values;
};

}  // namespace Zarnel2::inline Engine
