#include "Engine/Render/Atlas.h"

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

Atlas::Place Atlas::Allocate(Int2 size) {
    std::optional<Int2> corner = _packer->Pack(size);
    if (!corner) {
        ++_page;
        _packer = std::make_unique<Packer>(_pageSide);
        corner = _packer->Pack(size);
    }
    const Int2 quarter{_page % 2, _page / 2 % 2};
    return {quarter * _pageSide + corner.value(), _page};
}

}  // namespace Zarnel2::inline Engine
