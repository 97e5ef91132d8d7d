// What a picture in the atlas is a picture of.
#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Rasteriser.h"

namespace Zarnel2::inline Engine {

class Subject {
public:
    using Content = decltype(DrawItem::content);

    /// The pixels round a picture that keep its neighbours from bleeding into it.
    static constexpr int Gutter = 1;

    explicit Subject(const Content& content) : _content(content) {}

    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&_content);
    }

    std::uint64_t Id() const;
    /// Only a painted texture can change its looks and keep its id.
    std::uint64_t Revision() const { return As<const Texture*>() ? (*As<const Texture*>())->Revision() : 0; }
    /// In canvas units, for art and text; the others have pixels of their own, which are counted here.
    Vec2 NativeSize() const;
    bool IsVector() const { return As<SpriteDraw>() || As<const MeasuredText*>(); }
    bool IsTiled() const { return As<SpriteDraw>() && As<SpriteDraw>()->fit == SpriteFit::Tile; }
    /// Its gutter is transparent, so its edges are smooth at any angle. The others' repeats their edge, to join up.
    bool FadesAtEdges() const { return !IsTiled() && !As<const Texture*>(); }
    /// Canvas units on every side of a text, for accents and slants that reach out of its lines.
    float Overhang() const;

    /// Makes a bitmap of it, `extent` pixels large within a gutter. False when the rasteriser cannot do so yet.
    bool Paint(Rasteriser& rasteriser, Vec2 extent, Bitmap& into) const;

private:
    Content _content;
};

}  // namespace Zarnel2::inline Engine
