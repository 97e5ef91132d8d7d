#include "Game/OrderBubbleShape.h"

namespace Zarnel2::Game {
namespace {

struct Shape {
    float height;
    // From the bubble's centre.
    Vec2 left, right, divider;
    float dividerRotation;
    float halfScale, wordScale;
};

constexpr Shape Wide{OrderBubbleSize.y, {-84, 0}, {84, 0}, {0, 30}, 0, 1, 1};
constexpr Shape Tall{520, {0, 98}, {0, -125}, {0, 28}, 90, 1.45f, 1.21f};

/// Any more would cover the patience of the customer above.
constexpr float UsualZoom = 1.12f;

void Place(const std::vector<Ref<Node>>& halves, Vec2 position, float scale) {
    for (const Ref<Node>& half : halves) {
        half->position = position;
        half->scale = scale;
    }
}

}  // namespace

void OrderBubbleShape::OnEnable() {
    _laidOutAt.reset();
    OnLayout();
}

// In every frame, and the nodes are placed again only when the bubble is drawn at another scale.
void OrderBubbleShape::OnLayout() {
    const float drawnAt = GetNode().Parent()->WorldScale();
    if (std::exchange(_laidOutAt, drawnAt) != drawnAt) LayOut(drawnAt);
}

void OrderBubbleShape::LayOut(float drawnAt) {
    const Shape& shape = drawnAt < (1 + TallBubbleScale) / 2 ? Tall : Wide;
    zoom->zoomContent->size.y = shape.height;
    Place(leftHalves, shape.left, shape.halfScale);
    Place(rightHalves, shape.right, shape.halfScale);
    for (const Ref<Node>& word : words) word->scale = shape.wordScale;
    divider->position = shape.divider;
    divider->rotation = shape.dividerRotation;

    // However long the queue, the order in hand is read at its full size.
    zoom->clickZoomScale = std::max(UsualZoom, 1 / (drawnAt * shape.halfScale * shape.wordScale));
}

}  // namespace Zarnel2::Game
