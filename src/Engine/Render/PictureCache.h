// The pictures that are in the atlas, by what they show. One subject may be there at several sizes.
#pragma once

#include <unordered_map>

#include "Engine/Render/Atlas.h"
#include "Engine/Render/Gpu.h"
#include "Engine/Render/Subject.h"

namespace Zarnel2::inline Engine {

struct Picture {
    Atlas::Place place;
    Vec2 extent{0};  // in texels, without the gutter
    std::uint64_t revision = 0;

    Vec2 Origin() const { return place.corner + Subject::Gutter; }
};

class PictureCache {
public:
    PictureCache(Rasteriser& rasteriser, Gpu& gpu, int textureSide);

    const Atlas& GetAtlas() const { return _atlas; }
    /// No picture is longer or higher than this.
    float LargestExtent() const { return static_cast<float>(_atlas.PageSide() - 2 * Subject::Gutter); }

    /// The picture that will look best at `extent`, or null. It holds until the next `Paint`.
    const Picture* Nearest(const Subject& subject, Vec2 extent) const;
    /// False when the rasteriser cannot do it yet. Until it can, it is asked for the same extent whatever is given
    /// here, or something that keeps growing would never get a picture.
    bool Paint(const Subject& subject, Vec2 extent);
    /// Call it as each frame's painting begins. What was not asked for again in the last frame lets its bitmap go.
    void BeginFrame();

private:
    Atlas::Place PlaceFor(const Subject& subject, Vec2 extent);
    void ForgetLost();

    /// A bitmap that the rasteriser turned down, kept as it is for asking again, which would otherwise clear it.
    struct Refused {
        std::uint64_t subjectId = 0;
        Bitmap bitmap;
        bool isAsked = false;  // in this frame
    };

    Rasteriser& _rasteriser;
    Gpu& _gpu;
    Atlas _atlas;
    std::unordered_map<std::uint64_t, std::vector<Picture>> _pictures;
    std::unordered_map<std::uint64_t, Vec2> _awaitedExtents;
    std::vector<Refused> _refused;  // in the last frame or in this one
    Bitmap _scratch;
};

}  // namespace Zarnel2::inline Engine
