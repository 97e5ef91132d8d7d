// What has changed of the triangles since they were last sent to the graphics card, as ranges that are each worth a
// call of their own. It keeps them in a room of fixed size, so that noting them never touches the heap.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "Engine/Render/Gpu.h"

namespace Zarnel2::inline Engine {

class ChangedVertices {
public:
    /// Ranges no further apart than this are sent as one, with what lies between them: sending a little more in one
    /// call costs less than another call, which in a browser goes through WebGL's checks.
    static constexpr std::size_t MostVerticesBetween = 96;
    static constexpr std::size_t Room = 8;

    /// A range that begins close after the last is added to it, as is any for which there is no room.
    void Note(std::span<const VertexRange> changed) {
        for (const VertexRange& range : changed) {
            if (range.IsEmpty()) continue;
            VertexRange* last = _count > 0 ? &_ranges[_count - 1] : nullptr;
            const bool isCloseAfter = last && range.from >= last->from && range.from <= last->to + MostVerticesBetween;
            if (last && (isCloseAfter || _count == Room)) {
                *last = last->With(range);
            } else {
                _ranges[_count++] = range;
            }
        }
    }

    /// What was noted, within the first `vertexCount`, in order and merged where close; none is left noted. It holds
    /// until the next `Note`.
    std::span<const VertexRange> Take(std::size_t vertexCount) {
        const std::span<VertexRange> noted = std::span(_ranges).first(std::exchange(_count, 0));
        std::sort(noted.begin(), noted.end(),
                  [](const VertexRange& a, const VertexRange& b) { return a.from < b.from; });
        std::size_t kept = 0;  // never more than have been read, so they can be written over
        for (VertexRange range : noted) {
            range.to = std::min(range.to, vertexCount);
            if (range.IsEmpty()) continue;
            if (kept > 0 && range.from <= _ranges[kept - 1].to + MostVerticesBetween) {
                _ranges[kept - 1].to = std::max(_ranges[kept - 1].to, range.to);
            } else {
                _ranges[kept++] = range;
            }
        }
        return std::span(_ranges).first(kept);
    }

private:
    std::array<VertexRange, Room> _ranges;
    std::size_t _count = 0;
};

}  // namespace Zarnel2::inline Engine
