// Stands a node's active children in a centred row, in every frame while it is enabled.
#pragma once

#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

class HorizontalLayout : public Component {
public:
    /// Between neighbours. A row that would be wider than its node closes up until it fits.
    float spacing = 0;

    /// Lays the row out now.
    void Rebuild() const;

private:
    void OnLayout() override { Rebuild(); }
};

}  // namespace Zarnel2::inline Engine
