// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace Zarnel2::Desktop {

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

}  // namespace Zarnel2::Desktop
