#include "Runtime/Customers/Queue/QueueLayout.h"

#include <numeric>

#include "Engine/Canvas/HorizontalLayout.h"

namespace Zarnel2::Runtime {
namespace {

constexpr float OverlapDistance = 12;
constexpr float SmallestFallbackSpacing = 40;
constexpr float SpacingWithoutLayout = 80;

}  // namespace

void QueueLayout::CacheSlotPositions() {
    if (_line.Size() == 0) return;

    // Anyone may be in mid-stride. Without a layout, a slot stays where it was and a new one is where its view is.
    std::vector<Vec2> strides;
    for (int slot = 0; slot < _line.Size(); ++slot) {
        Vec2& position = _line[slot].GetNode().position;
        strides.push_back(std::exchange(position, EntryOr(_slotPositions, slot, position)));
    }

    const Ref<HorizontalLayout> row = _settings.queueContainer->Get<HorizontalLayout>();
    if (row) {
        ShrinkRowToFit(row->spacing);
        row->Rebuild();
        row->SetEnabled(false);
    }

    for (int slot = 0; slot < _line.Size(); ++slot) {
        std::swap(_line[slot].GetNode().position, strides[static_cast<std::size_t>(slot)]);
    }
    _slotPositions = std::move(strides);
    ApplyFallbackPositionsIfOverlapping(row ? std::max(row->spacing, SmallestFallbackSpacing) : SpacingWithoutLayout);
}

void QueueLayout::Place(const QueueCustomer& customer) const {
    const int slot = _line.SlotOf(customer);
    customer.GetNode().position = GetSlotPosition(slot);
    customer.GetNode().scale = GetSlotScale(slot);
    customer.GetNode().alpha = 1;
}

// A long queue is drawn smaller, about the container's pivot, so that no bubble hides another. The container covers
// the same width on screen whatever its scale.
void QueueLayout::ShrinkRowToFit(float spacing) const {
    Node& container = *_settings.queueContainer;
    const float room = std::round(container.size.x * container.scale);
    if (room <= 0) return;
    const float needed = static_cast<float>(_line.Size()) * (_line[0].GetNode().size.x + spacing) - spacing;
    container.scale = needed <= room ? 1 : std::min(room / needed, _settings.longQueueScale);
    container.size.x = room / container.scale;
}

void QueueLayout::ApplyFallbackPositionsIfOverlapping(float spacing) {
    const auto overlap = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < OverlapDistance; };
    if (std::adjacent_find(_slotPositions.begin(), _slotPositions.end(), overlap) == _slotPositions.end()) return;

    const auto count = static_cast<float>(_slotPositions.size());
    Vec2 next = std::accumulate(_slotPositions.begin(), _slotPositions.end(), Vec2{0}) / count;
    next.x -= spacing * (count - 1) / 2;
    for (Vec2& position : _slotPositions) position = std::exchange(next, next + Vec2{spacing, 0});
}

}  // namespace Zarnel2::Runtime
