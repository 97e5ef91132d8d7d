// Keeps an order readable in a long queue, where every customer is drawn small: the bubble grows tall, and shows the
// two halves one above the other, each as large as the bubble is wide.
#pragma once

#include <optional>

#include "Orders/OrderBubbleZoom.h"

namespace Zarnel2::Game {

/// Three fit across the stage. Everything but the arrow lies within it.
inline constexpr Vec2 OrderBubbleSize{352, 216};
/// Five fit across the stage at this scale, and the words of a tall bubble come out at their usual size.
inline constexpr float TallBubbleScale = 0.57f;

/// On the bubble's root, whose parent is the customer.
class OrderBubbleShape : public Component {
public:
    Ref<UI::OrderBubbleZoom> zoom;
    Ref<Node> divider;
    /// Of both layouts.
    std::vector<Ref<Node>> leftHalves, rightHalves, words;

private:
    void OnEnable() override;
    void OnLayout() override;
    void LayOut(float drawnAt);

    /// The scale that the bubble was last laid out for. Nothing else moves the nodes that the layout places.
    std::optional<float> _laidOutAt;
};

}  // namespace Zarnel2::Game
