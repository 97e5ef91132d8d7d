// Hands out room in the one texture that everything is drawn from.
//
// Its four quarters are pages, which are filled in turn; when the last is full the first is emptied and used again.
#pragma once

#include <memory>

#include "Engine/Render/Bitmap.h"

namespace Zarnel2::inline Engine {

class Atlas {
public:
    static constexpr int PageCount = 4;

    struct Place {
        Int2 corner{0};
        int page = 0;  // counts on from lap to lap, so that a place can tell how old it is
    };

    explicit Atlas(int side);
    ~Atlas();

    int PageSide() const { return _pageSide; }
    int CurrentPage() const { return _page; }

    /// `size` must fit a page. Making room may empty the oldest one.
    Place Allocate(Int2 size);
    bool IsLost(const Place& place) const { return _page - place.page >= PageCount; }
    /// On the page that will be emptied next: what is still needed of it should move before then.
    bool IsDoomed(const Place& place) const { return _page - place.page == PageCount - 1; }

private:
    class Packer;

    Place On(int page, Int2 corner) const;

    int _pageSide;
    int _page = 0;
    std::unique_ptr<Packer> _packer, _previousPacker;
};

}  // namespace Zarnel2::inline Engine
