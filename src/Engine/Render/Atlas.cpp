#include "Engine/Render/Atlas.h"

#include <optional>
#include <utility>

#include <stb/stb_rect_pack.h>

namespace Zarnel2::inline Engine {

/// The free room on one page.
class Atlas::Packer {
public:
    explicit Packer(int side) : _nodes(static_cast<std::size_t>(side)) {
        stbrp_init_target(&_context, side, side, _nodes.data(), side);
    }

    std::optional<Int2> Pack(Int2 size) {
        stbrp_rect rect{.w = size.x, .h = size.y};
        if (!stbrp_pack_rects(&_context, &rect, 1)) return std::nullopt;
        return Int2{rect.x, rect.y};
    }

private:
    std::vector<stbrp_node> _nodes;
    stbrp_context _context{};
};

Atlas::Atlas(int side) : _pageSide(side / 2), _packer(std::make_unique<Packer>(_pageSide)) {}

Atlas::~Atlas() = default;

// One large picture can turn a page that is half empty, so the page before stays open to smaller ones.
Atlas::Place Atlas::Allocate(Int2 size) {
    if (const auto corner = _previousPacker ? _previousPacker->Pack(size) : std::nullopt) return On(_page - 1, *corner);
    if (const auto corner = _packer->Pack(size)) return On(_page, *corner);
    _previousPacker = std::exchange(_packer, std::make_unique<Packer>(_pageSide));
    return On(++_page, _packer->Pack(size).value());
}

Atlas::Place Atlas::On(int page, Int2 corner) const {
    const Int2 quarter{page % 2, page / 2 % 2};
    return {quarter * _pageSide + corner, page};
}

}  // namespace Zarnel2::inline Engine
