// Measures text and paints it with Pango, and paints art with librsvg. It needs no window.
#pragma once

#include <memory>

#include "Engine/Render/Rasteriser.h"
#include "Engine/Render/TextMetrics.h"

namespace Zarnel2::Desktop {

class Typesetter;

class CairoRasteriser : public Rasteriser, public TextRuler {
public:
    CairoRasteriser();
    ~CairoRasteriser() override;

    Vec2 Measure(const TextBlock& block) override;
    bool Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) override;
    bool Paint(const MeasuredText& text, const Imprint& imprint, Bitmap& into) override;

private:
    std::unique_ptr<Typesetter> _typesetter;
};

}  // namespace Zarnel2::Desktop
