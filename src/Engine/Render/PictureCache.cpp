/*
 * Keeps the pictures painted of each subject, at several sizes, with their places in the atlas.
 * While the rasteriser has not delivered, Paint returns false and holds on to the subject's extent
 * and bitmap, so that later calls carry on with the same request. Once it delivers, the picture
 * gets a place, is uploaded and is recorded for Nearest, whose pointers a later Paint may
 * invalidate.
 */
#include "Engine/Render/PictureCache.h"

#include <algorithm>
#include <utility>

namespace Zarnel2::inline Engine {
namespace {

/// 0 for a perfect match. Enlarging a picture harms it more than shrinking it does.
float Mismatch(Vec2 has, Vec2 wants) {
    // Twice too large costs 1, half as large as wanted costs 5.
    const auto along = [](float ratio) { return ratio >= 1 ? ratio - 1 : 5 * (1 / ratio - 1); };
    return along(has.x / wants.x) + along(has.y / wants.y);
}

}  // namespace

PictureCache::PictureCache(Rasteriser& rasteriser, Gpu& gpu, int textureSide)
    : _rasteriser(rasteriser), _gpu(gpu), _atlas(textureSide) {
    gpu.ResizeTexture(textureSide);
}

const Picture* PictureCache::Nearest(const Subject& subject, Vec2 extent) const {
    const auto found = _pictures.find(subject.Id());
    if (found == _pictures.end()) return nullptr;
    // The list has at least one picture, as ForgetLost removes subjects left with none.
    return &*std::min_element(found->second.begin(), found->second.end(), [&](const Picture& a, const Picture& b) {
        return Mismatch(a.extent, extent) < Mismatch(b.extent, extent);
    });
}

bool PictureCache::Paint(const Subject& subject, Vec2 extent) {
    // The extent first asked for wins until it is painted: after a refusal at 100, asking for 120
    // still paints 100.
    extent = _awaitedExtents.try_emplace(subject.Id(), extent).first->second;
    const auto refused =
        std::find_if(_refused.begin(), _refused.end(), [&](const Refused& it) { return it.subjectId == subject.Id(); });
    Bitmap& bitmap = refused != _refused.end() ? refused->bitmap : _scratch;
    if (!subject.Paint(_rasteriser, extent, bitmap)) {
        if (refused != _refused.end()) {
            refused->isAsked = true;
        } else {
            _refused.push_back({subject.Id(), std::exchange(_scratch, {}), true});
        }
        return false;
    }
    _awaitedExtents.erase(subject.Id());
    if (refused != _refused.end()) {
        // PlaceFor and the upload read the scratch bitmap, so the finished one moves there before
        // its entry is erased.
        _scratch = std::move(refused->bitmap);
        _refused.erase(refused);
    }

    const Atlas::Place place = PlaceFor(subject, extent);
    _gpu.Upload(place.corner, _scratch);

    // Looked up only after PlaceFor, which may erase this subject's entry.
    std::vector<Picture>& pictures = _pictures[subject.Id()];
    std::erase_if(pictures, [&](const Picture& old) { return old.extent == extent; });
    pictures.push_back({place, extent, subject.Revision()});
    return true;
}

void PictureCache::BeginFrame() {
    // Drops the bitmaps nobody asked for again since the last call; the others must be asked for
    // anew to stay.
    std::erase_if(_refused, [](const Refused& it) { return !it.isAsked; });
    for (Refused& refused : _refused) refused.isAsked = false;
}

// A texture that is painted anew in every frame keeps its place, or it would soon push everything else out.
Atlas::Place PictureCache::PlaceFor(const Subject& subject, Vec2 extent) {
    const Picture* old = Nearest(subject, extent);
    if (old && old->extent == extent && !_atlas.IsDoomed(old->place)) return old->place;
    const int pageBefore = _atlas.CurrentPage();
    const Atlas::Place place = _atlas.Allocate(_scratch.size);
    if (_atlas.CurrentPage() != pageBefore) ForgetLost();
    return place;
}

void PictureCache::ForgetLost() {
    for (auto& [id, pictures] : _pictures) {
        std::erase_if(pictures, [this](const Picture& picture) { return _atlas.IsLost(picture.place); });
    }
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace Zarnel2::inline Engine
