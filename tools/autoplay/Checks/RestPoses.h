// The pose of every node in a shop that nobody has touched, for holding a shop that has been played in against it.
#pragma once

#include <map>

#include "Engine/Scene/Node.h"

namespace Zarnel2::Autoplay {

class RestPoses {
public:
    /// From the scene as it is now, which must hold every customer that there can be.
    static RestPoses Take();

    /// Describes something in the scene that is not at rest, if anything.
    std::optional<std::string> FindStray() const;

private:
    struct Pose {
        Vec2 position{0};
        float scale = 1, rotation = 0, alpha = 1;
        Color color;
        bool shown = false;
        bool touchable = true;
        std::optional<int> sortingOrder;
    };

    struct Rest {
        Pose pose;
        unsigned freedoms = 0;
    };

    static Pose PoseOf(const Node& node);
    static std::optional<std::string> Difference(const Pose& pose, const Pose& rest, unsigned freedoms);

    void Record(const Node& node, const std::string& path);
    std::optional<std::string> FindStray(const Node& node, const std::string& path) const;

    std::multimap<std::string, Rest> _poses;
};

}  // namespace Zarnel2::Autoplay
