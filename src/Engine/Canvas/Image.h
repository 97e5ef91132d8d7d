// The graphics that show pictures: a sprite, a plain colour, or a texture painted at run time.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

class Image final : public Graphic {
public:
    /// Without one the image shows nothing, but can still be a hit target.
    const Sprite* sprite = nullptr;
    SpriteFit fit = SpriteFit::Stretch;
    /// Shows the sprite as large as fits without distorting it, centred.
    bool preserveAspect = false;
    /// Left for right.
    bool mirrored = false;
    /// When set, only this fraction of the image is shown, from its left edge.
    std::optional<float> fillAmount;

    void SetNativeSize() const {
        if (sprite) GetNode().size = sprite->size;
    }

    void Draw(const DrawItem& placed, DrawList& list) const override;
    bool IsBlank() const override { return !sprite; }
};

/// Fills its rectangle with its colour.
class Wash : public Graphic {
public:
    void Draw(const DrawItem& placed, DrawList& list) const override { list.items.push_back(placed); }
};

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;

    void Draw(const DrawItem& placed, DrawList& list) const override;
    bool IsBlank() const override { return !texture; }
};

}  // namespace Zarnel2::inline Engine
