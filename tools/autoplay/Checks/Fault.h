// The game has broken one of its promises.
#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace Zarnel2::Autoplay {

class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Zarnel2::Autoplay
