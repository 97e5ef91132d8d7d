#include "Engine/Render/Batcher.h"

#include <utility>

namespace Zarnel2::inline Engine {
namespace {

enum Axis { Across, Down };

/// How far a shape is looked for among the last frame's, past those that have gone: as far as a bubble's worth.
constexpr std::size_t LookAhead = 32;
constexpr std::size_t VerticesInQuad = 6;

/// Cuts one side of a shape into strips.
class Cutter {
public:
    Cutter(const Shape& shape, const Picture& picture, Axis axis, std::vector<Strip>& into)
        : _shape(shape), _axis(axis), _length(shape.size[axis]), _texels(picture.extent[axis]), _strips(into) {}

    void Cut() {
        _strips.clear();
        const auto* draw = _shape.subject.As<SpriteDraw>();
        if (_shape.subject.IsTiled()) {
            Tile();
        } else if (draw) {
            Slice(*draw->sprite);
        } else if (_shape.subject.As<SolidDraw>()) {
            const float border = std::min(1.0f, _length / 2);
            KeepEnds({0, border, 0, 1}, {_length - border, _length, _texels - 1, _texels});
        } else {
            Add({0, _length, 0, _texels});
        }
        if (_shape.subject.FadesAtEdges()) ReachIntoGutter();
        if (draw && _axis == Across && draw->fill < 1) EndAt(_length * draw->fill);
    }

private:
    float Snapped(float position) const { return _shape.isSnapped ? std::round(position) : position; }

    void Add(const Strip& strip) {
        if (strip.to > strip.from) _strips.push_back(strip);
    }

    void KeepEnds(const Strip& first, const Strip& last) {
        Add(first);
        Add({first.to, last.from, first.texelTo, last.texelFrom});
        Add(last);
    }

    // Borders end on whole texels, so that at rest each texel of a corner falls on one pixel.
    void Slice(const Sprite& sprite) {
        const Insets& slices = sprite.slices;
        const Vec2 borders = _axis == Across ? Vec2{slices.left, slices.right} : Vec2{slices.top, slices.bottom};
        const float head = std::round(borders[0] / sprite.size[_axis] * _texels);
        const float tail = std::min(std::round(borders[1] / sprite.size[_axis] * _texels), _texels - head);
        const float zoom =
            std::min(Snapped(_shape.subjectSize[_axis]) / _texels, _length / std::max(head + tail, 1.0f));
        KeepEnds({0, head * zoom, 0, head}, {_length - tail * zoom, _length, _texels - tail, _texels});
    }

    void Tile() {
        const float period = std::max(_shape.subjectSize[_axis], 1.0f);
        const float centred = (_length - period) / 2;
        const float start = _axis == Across ? centred - std::ceil(centred / period) * period : 0;
        const auto edge = [&](int index) { return Snapped(start + static_cast<float>(index) * period); };
        for (int index = 0; edge(index) < _length; ++index) {
            // Snapping can leave one pixel over, which would show the far edge of a band that is one tile high.
            const bool isLast = _length - edge(index + 1) <= 1;
            const Strip whole{edge(index), isLast ? std::max(edge(index + 1), _length) : edge(index + 1), 0, _texels};
            const float from = std::max(whole.from, 0.0f), to = std::min(whole.to, _length);
            Add({from, to, whole.TexelAt(from), whole.TexelAt(to)});
            if (isLast) break;
        }
    }

    // Filtering fades an edge out over the half texel beyond it. Cut off, that edge would be jagged when turned.
    void ReachIntoGutter() {
        const auto halfTexel = [](const Strip& strip) {
            return (strip.to - strip.from) / std::max(strip.texelTo - strip.texelFrom, 1.0f) / 2;
        };
        _strips.front().from -= halfTexel(_strips.front());
        _strips.front().texelFrom -= 0.5f;
        _strips.back().to += halfTexel(_strips.back());
        _strips.back().texelTo += 0.5f;
    }

    void EndAt(float end) {
        std::erase_if(_strips, [&](const Strip& strip) { return std::max(strip.from, 0.0f) >= end; });
        if (_strips.empty()) return;
        _strips.back().texelTo = _strips.back().TexelAt(end);
        _strips.back().to = end;
    }

    const Shape& _shape;
    Axis _axis;
    float _length, _texels;
    std::vector<Strip>& _strips;
};

}  // namespace

// What the cutter reads of a shape and of its picture, field by field.
bool Batcher::Batched::IsMadeLike(const Batched& other) const {
    const Shape& a = shape;
    const Shape& b = other.shape;
    const auto isSameSubject = [&] {
        const auto *first = a.subject.As<SpriteDraw>(), *second = b.subject.As<SpriteDraw>();
        return first && second ? *first == *second : subjectId == other.subjectId;
    };
    return texelOrigin == other.texelOrigin && texels == other.texels && a.size == b.size &&
           a.subjectSize == b.subjectSize && a.isSnapped == b.isSnapped && a.toScreen == b.toScreen &&
           a.color == b.color && isSameSubject();
}

bool Batcher::Batched::Replaces(const Batched& other) const {
    return subjectId == other.subjectId || (shape.toScreen == other.shape.toScreen && shape.size == other.shape.size);
}

void Batcher::BeginFrame() {
    std::swap(_batched, _lastBatched);
    _batched.clear();
    _nextLast = 0;
    _lastEnd = std::exchange(_end, 0);
    _saved.clear();
    _isSaved = false;
    _rewritten.clear();
}

void Batcher::Add(const Shape& shape, const Picture& picture) {
    Batched& batched = _batched.emplace_back(shape, picture, _end);
    const bool isAsItWas = _nextLast < _lastBatched.size() && batched.IsMadeLike(_lastBatched[_nextLast]);
    if (const Batched* last = isAsItWas ? &_lastBatched[_nextLast++] : Predecessor(batched)) {
        Keep(last->begin, last->end);
    } else {
        Cut(shape, picture);
    }
    batched.end = _end;
    _lastBatched.reserve(_batched.capacity());  // now, so that the next frame has no need to
}

// A shape that moves, changes its looks or takes another's place passes the one that it replaces. One that has come
// passes nothing, and one that follows shapes that have gone looks a little way ahead for itself.
const Batcher::Batched* Batcher::Predecessor(const Batched& batched) {
    if (_nextLast >= _lastBatched.size()) return nullptr;
    const Batched& next = _lastBatched[_nextLast];
    if (batched.Replaces(next)) {
        ++_nextLast;
        return nullptr;
    }
    const auto from = _lastBatched.begin() + static_cast<std::ptrdiff_t>(_nextLast + 1);
    const auto to =
        _lastBatched.begin() + static_cast<std::ptrdiff_t>(std::min(_lastBatched.size(), _nextLast + LookAhead));
    const auto found = std::find_if(from, to, [&](const Batched& it) { return batched.IsMadeLike(it); });
    if (found == to) return nullptr;
    _nextLast = static_cast<std::size_t>(found - _lastBatched.begin()) + 1;
    return &*found;
}

// What lies at `_end` and after has not been written in this frame. What lies before it, and is still wanted, was
// saved.
void Batcher::Keep(std::size_t from, std::size_t to) {
    const std::size_t end = _end + (to - from);
    if (from != _end && to != from) {
        const bool isInPlace = from > _end;
        if (!isInPlace) SaveBefore(end);
        if (_triangles.size() < end) _triangles.resize(end);
        const auto source = isInPlace ? _triangles.begin() + static_cast<std::ptrdiff_t>(from)
                                      : _saved.begin() + static_cast<std::ptrdiff_t>(from - _savedFrom);
        std::copy(source, source + static_cast<std::ptrdiff_t>(to - from),
                  _triangles.begin() + static_cast<std::ptrdiff_t>(_end));
        NoteRewritten({_end, end});
    }
    _end = end;
}

// The shapes that have not been passed come in their order, so all that may be wanted of the last frame lies from the
// first of them to its end.
void Batcher::SaveBefore(std::size_t end) {
    if (_isSaved || _nextLast >= _lastBatched.size() || end <= _lastBatched[_nextLast].begin) return;
    _savedFrom = _lastBatched[_nextLast].begin;
    _saved.assign(_triangles.begin() + static_cast<std::ptrdiff_t>(_savedFrom),
                  _triangles.begin() + static_cast<std::ptrdiff_t>(_lastEnd));
    _isSaved = true;
}

void Batcher::NoteRewritten(VertexRange range) {
    if (range.IsEmpty()) return;
    if (!_rewritten.empty() && _rewritten.back().to == range.from) {
        _rewritten.back().to = range.to;
        return;
    }
    // Each shape adds one range at most, so this grows only once there are more shapes than there were.
    if (_rewritten.size() == _rewritten.capacity()) _rewritten.reserve(_batched.capacity());
    _rewritten.push_back(range);
}

// Straight into place, once the room that it takes is known.
void Batcher::Cut(const Shape& shape, const Picture& picture) {
    Cutter(shape, picture, Across, _columns).Cut();
    Cutter(shape, picture, Down, _rows).Cut();
    const std::size_t begin = _end, end = _end + VerticesInQuad * _columns.size() * _rows.size();
    SaveBefore(end);
    if (_triangles.size() < end) _triangles.resize(end);
    for (const Strip& row : _rows) {
        for (const Strip& column : _columns) AddQuad(shape, picture.Origin(), column, row);
    }
    NoteRewritten({begin, end});
}

void Batcher::AddQuad(const Shape& shape, Vec2 texelOrigin, const Strip& column, const Strip& row) {
    const auto corner = [&](Vec2 position, Vec2 texel) {
        return Vertex{shape.toScreen.Point(position), texelOrigin + texel, shape.color};
    };
    const Vertex topLeft = corner({column.from, row.from}, {column.texelFrom, row.texelFrom});
    const Vertex topRight = corner({column.to, row.from}, {column.texelTo, row.texelFrom});
    const Vertex bottomLeft = corner({column.from, row.to}, {column.texelFrom, row.texelTo});
    const Vertex bottomRight = corner({column.to, row.to}, {column.texelTo, row.texelTo});
    for (const Vertex& vertex : {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight}) {
        _triangles[_end++] = vertex;
    }
}

}  // namespace Zarnel2::inline Engine
