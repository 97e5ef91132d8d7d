// Has the browser measure text, and paint text and art.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_set>

#include "Engine/Render/Rasteriser.h"
#include "Engine/Render/TextMetrics.h"
#include "Host/Web/Js.h"

namespace Zarnel2::Web {

class PageRasteriser : public Rasteriser, public TextRuler {
public:
    PageRasteriser(Js easel, Js illustrator, Js typesetter)
        : _easel(std::move(easel)), _illustrator(std::move(illustrator)), _typesetter(std::move(typesetter)) {}

    Vec2 Measure(const TextBlock& block) override;
    bool Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) override;
    bool Paint(const MeasuredText& text, const Imprint& imprint, Bitmap& into) override;
    /// The page paints between frames, and in a frame only as much as it is given time for.
    void Await(Milliseconds limit) override;
    /// A browser paints art on the page's own thread, where a customer who steps up the queue and grows by a few per
    /// cent would cost a phone several frames.
    float SizeStep() const override { return 1.125f; }

    /// Puts the last picture that was kept into the texture that the WebGL context has bound.
    void UploadKept(Int2 corner) { _easel.call<void>("upload", corner.x, corner.y); }
    /// Call it before each frame's painting, with the easel's count of changes. The page hands it in with the frame:
    /// reading it from here would take half a dozen calls between the program and the page.
    void LookAtPage(int pageChanges) { Follow(pageChanges); }

private:
    /// Looking for a picture on the page is cheap, and it is described to the page only when the page has none: that
    /// costs a slow phone a good part of a millisecond. One that it is painting is looked for again only once something
    /// there has changed.
    bool Ask(std::uint64_t picture, Bitmap& into, const std::function<void(double key)>& order);
    void Follow(int pageChanges);

    /// Where the page finds a sprite's art, here and as the page's own string: making that string anew for each
    /// picture would cost a slow phone more than the rest of the asking.
    struct ArtPath {
        std::string path;
        Js onPage;
    };
    const ArtPath& PathOf(const Sprite& sprite);

    Js _easel;
    Js _illustrator;
    Js _typesetter;
    int _pageChanges = 0;
    std::unordered_set<std::uint64_t> _asked;            // since the page last changed, with no picture yet
    std::map<std::string, ArtPath, std::less<>> _paths;  // by sprite
};

}  // namespace Zarnel2::Web
