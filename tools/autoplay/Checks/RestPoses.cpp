/*
 * Records each node of a reference scene under its path and later walks the live scene, looking
 * for the first node that matches none of the poses recorded there. Freedoms are looked up once,
 * while recording, and travel with the pose. The walk ends at the first difference, goes no
 * further below a node that is wholly free, and passes over what lies below most hidden nodes.
 */
#include "Checks/RestPoses.h"

#include <fmt/core.h>

#include "Checks/Freedoms.h"
#include "Engine/Scene/Scene.h"

namespace Zarnel2::Autoplay {
namespace {

constexpr float Slack = 0.002f;
constexpr float SwayDistance = 12, SwayScale = 0.06f;

bool Differ(float a, float b, float slack = Slack) {
    // Written as a negation so that a value that is not a number counts as different; every
    // comparison with NaN is false.
    return !(std::abs(a - b) <= slack);
}

std::string PathBelow(const std::string& path, const Node& child) {
    return path + '/' + child.name;
}

}  // namespace

RestPoses RestPoses::Take() {
    RestPoses poses;
    // The root has the empty path, so a child of it is recorded as "/Name".
    poses.Record(Scene::Root(), "");
    return poses;
}

std::optional<std::string> RestPoses::FindStray() const {
    return FindStray(Scene::Root(), "");
}

RestPoses::Pose RestPoses::PoseOf(const Node& node) {
    const Color color = node.GetGraphic() ? node.GetGraphic()->color : Color::White();
    // The two alphas are multiplied, so a node at 0.5 with a colour at 0.5 counts as 0.25, and a
    // fade is noticed whichever of them was left behind. The tint is compared without alpha.
    return {node.position, node.scale,          node.rotation,   node.alpha * color.a,
            color,         node.IsActiveSelf(), node.blocksHits, node.sortingOrder};
}

std::optional<std::string> RestPoses::Difference(const Pose& pose, const Pose& rest, unsigned freedoms) {
    // A property is bound when its freedom is absent, and only bound ones are compared.
    const auto bound = [&](unsigned freedom) { return (freedoms & freedom) == 0; };
    const bool sways = !bound(Free::Sway);
    const Color tint = pose.color - rest.color;
    const float distance = glm::distance(pose.position, rest.position);

    if (bound(Free::Presence) && pose.shown != rest.shown) return pose.shown ? "is still shown" : "is hidden";
    // Where a hidden node lies or how it is tinted cannot be seen, so nothing more is asked of it.
    if (!pose.shown) return std::nullopt;
    // Sway widens the slack and does not lift the check: 10 units off passes for a swaying node,
    // 13 does not. Without it, 0.01 is already too much.
    if (bound(Free::Position) && Differ(distance, 0, sways ? SwayDistance : Slack)) {
        return fmt::format("lies {} from its place", distance);
    }
    if (bound(Free::Scale) && Differ(pose.scale, rest.scale, sways ? SwayScale : Slack)) {
        return fmt::format("has the scale {}", pose.scale);
    }
    // No freedom covers rotation, so short of Everything a node has to stand at its recorded
    // angle.
    if (Differ(pose.rotation, rest.rotation)) return fmt::format("is tilted by {}", pose.rotation);
    if (bound(Free::Alpha) && Differ(pose.alpha, rest.alpha)) return fmt::format("has the alpha {}", pose.alpha);
    if (bound(Free::Tint) && Differ(std::hypot(tint.r, tint.g, tint.b), 0)) return "is tinted";
    if (bound(Free::Touch) && pose.touchable != rest.touchable) return pose.touchable ? "takes touches" : "is numb";
    if (bound(Free::Order) && pose.sortingOrder != rest.sortingOrder) return "is out of its layer";
    return std::nullopt;
}

void RestPoses::Record(const Node& node, const std::string& path) {
    // A multimap keeps all siblings of the same name, where a map would drop all but the first.
    _poses.emplace(path, Rest{PoseOf(node), Free::Of(path)});
    for (const auto& child : node.Children()) Record(*child, PathBelow(path, *child));
}

std::optional<std::string> RestPoses::FindStray(const Node& node, const std::string& path) const {
    // Namesakes share a path, and one of them must match.
    auto [rest, end] = _poses.equal_range(path);
    // Stands when nothing was recorded under this path, that is, for a node the untouched shop did
    // not have.
    std::optional<std::string> difference = "is left over";
    for (; rest != end && difference; ++rest) {
        // Returns before the children are visited, which is how this freedom comes to cover all
        // that is below.
        if (rest->second.freedoms == Free::Everything) return std::nullopt;
        // A match clears the difference and ends the loop. If none matches, the message tells of
        // the last pose tried.
        difference = Difference(PoseOf(node), rest->second.pose, rest->second.freedoms);
    }
    if (difference) return path + ' ' + *difference;

    // A hidden screen comes back as it was left, whereas a customer is drawn afresh.
    if (!node.IsActiveSelf() && !node.name.ends_with("Screen")) return std::nullopt;
    for (const auto& child : node.Children()) {
        if (auto stray = FindStray(*child, PathBelow(path, *child))) return stray;
    }
    return std::nullopt;
}

}  // namespace Zarnel2::Autoplay
