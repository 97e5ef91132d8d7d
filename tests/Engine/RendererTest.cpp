/*
 * Draws lists of items through the renderer into a simulated graphics card and reads pixels back.
 * The simulated rasteriser writes each texel's own column, row and sprite letter, so a pixel tells
 * which part of which picture landed there. Painting advances a fake clock that the renderer
 * reads, which makes budgets exact. Tests add items, draw one or more frames and change the items
 * in between, since much depends on what the last frame showed. The closing tests feed the batcher
 * and the record of changed vertices directly.
 */
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "Engine/Render/ChangedVertices.h"
#include "Engine/Render/Renderer.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

// Only painting moves this clock, and it runs on from test to test without a reset.
Milliseconds now{0};

/// Draws upright quads as a graphics card would, but with the nearest texel. Like a graphics card it keeps the last
/// frame's triangles, and takes only those that it is told have changed.
class SoftwareGpu : public Gpu {
public:
    int LargestTextureSide() const override { return largestSide; }
    void ResizeTexture(int side) override {
        _texture.Reset(Int2{side});
        ++resizes;
    }
    void Upload(Int2 corner, const Bitmap& bitmap) override {
        // The texture is square, so its width bounds both directions. The assertion also returns
        // before anything is copied out of range.
        ASSERT_LE(std::max(corner.x + bitmap.size.x, corner.y + bitmap.size.y), _texture.size.x);
        for (int y = 0; y < bitmap.size.y; ++y) {
            std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x, &_texture.At(corner.x, corner.y + y));
        }
    }
    void NoteChanged(std::span<const VertexRange> changed) override {
        // An empty list differs from none at all: after an empty note nothing is taken, while
        // without any note the whole frame counts as changed. Several notes before one drawing add
        // up.
        _changed = _changed.value_or(std::vector<VertexRange>{});
        _changed->insert(_changed->end(), changed.begin(), changed.end());
    }
    void Draw(Vec2, std::span<const Vertex> drawn) override {
        // The exchange uses up the notes, so they serve this frame only.
        const auto taken = std::exchange(_changed, std::nullopt).value_or(std::vector{VertexRange{0, drawn.size()}});
        triangles.resize(drawn.size());
        for (const VertexRange& range : taken) {
            // A noted range may reach past the last triangle, hence the limit.
            for (std::size_t index = range.from; index < std::min(range.to, drawn.size()); ++index) {
                triangles[index] = drawn[index];
            }
        }
        // Runs on every frame of every test that draws here, so a vertex that changed without
        // being noted fails whichever test causes it.
        EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), triangles.begin())) << "a change that was not noted";
    }

    /// What the front-most quad puts on a pixel of the screen.
    Pixel At(int x, int y) {
        // Goes from the last quad to the first, six vertices at a time. The first and last vertex
        // are opposite corners, and dividing by their difference also works for a mirrored quad.
        // The pixel is sampled at its centre, and a clear texel lets the quad behind it show.
        for (std::size_t end = triangles.size(); end > 0; end -= 6) {
            const Vertex &first = triangles[end - 6], &last = triangles[end - 1];
            const Vec2 f = (Vec2{x, y} + 0.5f - first.position) / (last.position - first.position);
            if (f.x < 0 || f.x >= 1 || f.y < 0 || f.y >= 1) continue;
            const Int2 texel = first.texel + (last.texel - first.texel) * f;
            if (_texture.At(texel.x, texel.y).a > 0) return _texture.At(texel.x, texel.y);
        }
        return {};
    }

    std::vector<Vertex> triangles;
    int largestSide = 2048;
    int resizes = 0;

private:
    Bitmap _texture;
    std::optional<std::vector<VertexRange>> _changed;
};

/// Paints each texel with its column as red, its row as green, and the first letter of the sprite's name as blue.
class GridRasteriser : public Rasteriser {
public:
    bool Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) override {
        // A picture that is not ready costs no time and leaves no entry among the widths.
        if (!ready) return false;
        now += cost;
        into.Clear();
        widths.push_back(static_cast<int>(std::lround(sprite.size.x * imprint.scale.x)));
        // Row and column 0 stay clear as the gutter, so the picture's texel (0, 0) lies at (1, 1).
        for (int y = 1; y < std::min(into.size.y, rows + 1); ++y) {
            for (int x = 1; x < into.size.x; ++x) into.At(x, y) = Texel(x - 1, y - 1, sprite.name.front());
        }
        return true;
    }
    bool Paint(const MeasuredText&, const Imprint&, Bitmap&) override { return true; }
    float SizeStep() const override { return sizeStep; }

    static Pixel Texel(int x, int y, char name) {
        return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(name), 255};
    }

    bool ready = true;
    int rows = 1 << 16;  // of the picture that it paints, from the top
    float sizeStep = 1;
    Milliseconds cost{0};
    std::vector<int> widths;  // of all that it has painted
};

constexpr auto Texel = GridRasteriser::Texel;

/// On a screen with half a pixel to a unit.
class Rendering : public testing::Test {
protected:
    /// `corner` and `size` are in pixels.
    DrawItem& Show(const Subject::Content& content, Vec2 corner, Vec2 size) {
        const Vec2 centre = list.viewport.ScreenToWorld(corner + size / 2.0f);
        return list.items.emplace_back(DrawItem{content, Rect::Around(Vec2{0}, size * 2.0f), {.origin = centre}});
    }
    /// So that what is added later is not a cut.
    void ShowBackdrop() {
        // Twenty items make a later addition a small part of the frame. They sit in a far corner,
        // and they come first in the list, which lets a test cut the list back to them.
        for (int i = 0; i < 20; ++i) Show(SolidDraw{}, {500, 900}, {4, 4});
        Draw();
    }
    // Returns the figures of the last frame only: for 3 frames, two are drawn in the loop and the
    // third gives the result.
    PaintFigures Draw(int frames = 1) {
        while (--frames > 0) renderer.Draw(list);
        return renderer.Draw(list);
    }
    // Sets the scale outright instead of multiplying it, and drops any rotation.
    static void Scale(DrawItem& item, float scale) {
        item.transform = Transform::From(item.transform.origin, scale, 0);
    }

    Sprite a{"a", {80, 40}}, b{"b", {80, 40}};
    DrawList list{{.pixels = {540, 960}}};
    GridRasteriser rasteriser;
    SoftwareGpu gpu;
    // Declared last, since it refers to the rasteriser and the card and must go before them.
    Renderer renderer{rasteriser, gpu, [] { return now; }};
};

TEST_F(Rendering, WhatIsAtRestLiesTexelOnPixelAndWhatMovesKeepsItsFraction) {
    DrawItem& item = Show(SpriteDraw{&a}, {10.3f, 20.3f}, {40, 20});
    Draw(2);
    EXPECT_EQ(gpu.triangles[0].position, Vec2(9.5f, 19.5f));  // half a texel of gutter
    EXPECT_EQ(gpu.At(10, 20), Texel(0, 0, 'a'));
    EXPECT_EQ(gpu.At(49, 39), Texel(39, 19, 'a'));
    EXPECT_EQ(gpu.At(50, 39), Pixel{});

    item.transform.origin.x += 0.2f;
    Draw();
    EXPECT_NEAR(gpu.triangles[0].position.x, 9.9f, 0.001f);

    item.transform.x = {-1, 0};
    Draw(2);
    EXPECT_EQ(gpu.At(10, 20), Texel(39, 0, 'a'));
    EXPECT_EQ(rasteriser.widths, std::vector{40});
}

// The right slice of 30 units is 15 pixels, so column 185 of 200 shows column 25 of 40. A fill of
// 0.25 ends at pixel 50. Borders of 10 pixels do not fit a height of 5, so everything is halved:
// the picture becomes 20 by 10, and its last texel is (19, 9).
TEST_F(Rendering, SlicesKeepTheirCornersOrShrinkThemAndAFillCutsThemOff) {
    a.slices = {20, 10, 30, 10};
    Show(SpriteDraw{&a}, {0, 0}, {200, 100});
    Show(SpriteDraw{.sprite = &a, .fill = 0.25f}, {0, 200}, {200, 100});
    Show(SpriteDraw{.sprite = &a, .fill = 0}, {0, 400}, {200, 100});
    Show(SpriteDraw{&a}, {0, 600}, {200, 5});
    Draw(2);
    EXPECT_EQ(gpu.At(9, 4), Texel(9, 4, 'a'));
    EXPECT_EQ(gpu.At(185, 95), Texel(25, 15, 'a'));
    EXPECT_EQ(gpu.At(199, 99), Texel(39, 19, 'a'));
    EXPECT_EQ(gpu.At(49, 250), gpu.At(49, 50));
    EXPECT_EQ(gpu.At(50, 250), Pixel{});
    EXPECT_EQ(gpu.At(0, 450), Pixel{});
    EXPECT_EQ(gpu.At(199, 604), Texel(19, 9, 'a'));
}

// The middle tile of 40 is centred on 150 and so starts at 130. The one to its left starts at 90,
// which puts column 10 at pixel 100, and the second row starts at 140, which puts row 9 at 149.
TEST_F(Rendering, TilesStartFromTheTopCentreAndLeaveNoGapAtAnyScale) {
    DrawItem& item = Show(SpriteDraw{&a, SpriteFit::Tile}, {100, 100}, {100, 50});
    Draw(2);
    EXPECT_EQ(gpu.At(130, 100), Texel(0, 0, 'a'));
    EXPECT_EQ(gpu.At(100, 149), Texel(10, 9, 'a'));
    EXPECT_EQ(gpu.At(99, 149), Pixel{});

    // One row of tiles is left, so the lowest pixels must show the lowest texels. A gap reads as
    // green 0, and a wrapped row as a small number.
    item.rect = Rect::Around(Vec2{0}, {400, a.size.y});
    for (float scale = 0.7f; scale < 1.3f; scale += 0.013f) {
        Scale(item, scale);
        Draw(2);
        const Int2 first = gpu.triangles.front().position, end = gpu.triangles.back().position;
        for (int x = first.x; x < end.x; ++x) {
            ASSERT_GT(gpu.At(x, end.y - 1).g, 10) << "a gap, or the top of another row, at scale " << scale;
        }
    }
}

// Each change goes on for two frames, since a shape that moves is not snapped, and the second is then like the first.
TEST_F(Rendering, AShapeGetsTheTrianglesOfTheLastFrameOnlyWhileItIsAsItWas) {
    ShowBackdrop();
    DrawItem& item = Show(SpriteDraw{&a}, {100, 100}, {40, 20});
    Draw(2);
    const DrawItem still = item;
    const std::vector<Vertex> stillTriangles = gpu.triangles;
    const std::pair<const char*, void (*)(DrawItem&)> changes[] = {
        {"fading", [](DrawItem& it) { it.color.a -= 0.25f; }},
        {"filling", [](DrawItem& it) { std::get<SpriteDraw>(it.content).fill -= 0.25f; }},
        {"drifting", [](DrawItem& it) { it.transform.origin.x += 0.25f; }},
        {"turning about its corner",
         [](DrawItem& it) {
             // The corner now lies on the origin and stays put while the shape turns, so comparing
             // that corner alone would miss the change.
             it.rect = {{0, -it.rect.Size().y}, {it.rect.Size().x, 0}};
             it.transform = it.transform * Transform::From(Vec2{0}, 1, 10);
         }},
    };
    for (const auto& [change, apply] : changes) {
        for (int frame = 0; frame < 2; ++frame) {
            const std::vector<Vertex> before = gpu.triangles;
            apply(item);
            Draw();
            EXPECT_NE(gpu.triangles, before) << change << " in frame " << frame;
        }
        // Going back must restore the very same triangles, snapped again once the shape has come
        // to rest.
        item = still;
        Draw(3);
        EXPECT_EQ(gpu.triangles, stillTriangles) << change;
    }
}

// A label that is built again shows the same text from a new place, and the old one is gone by the next frame.
TEST_F(Rendering, AShapeIsNotComparedWithATextThatHasGone) {
    ShowBackdrop();
    auto text = std::make_unique<MeasuredText>(MeasuredText{.size = {80, 20}, .hash = 7});
    DrawItem& item = Show(text.get(), {100, 100}, {40, 10});
    Draw(2);
    const std::vector<Vertex> before = gpu.triangles;
    // Made while the old text still exists, so the two are sure to have different addresses. The
    // old one is then freed before the drawing, which must not read it any more.
    const auto again = std::make_unique<MeasuredText>(*text);
    text.reset();
    item.content = again.get();
    Draw();
    EXPECT_EQ(gpu.triangles, before);
}

// Each letter is a sprite in its own column, and the items go in the order of their columns.
TEST_F(Rendering, WhatComesAndGoesBetweenTheItemsLeavesEachShowingItsOwn) {
    ShowBackdrop();
    const Sprite c{"c", {80, 40}};
    const auto column = [](std::size_t index) { return static_cast<float>(50 * index); };
    for (const std::string_view row : {"a b a b ", "acb a cb", "a   a   ", "cabcabca", "  b  b  ", "a b a b "}) {
        // Cuts the list back to the backdrop, so each row replaces the last one. Items shift their
        // index from row to row, and a match by index alone would show a neighbour's picture.
        list.items.resize(20);
        for (std::size_t index = 0; index < row.size(); ++index) {
            if (row[index] != ' ')
                Show(SpriteDraw{row[index] == 'a' ? &a : row[index] == 'b' ? &b : &c}, {column(index), 0}, {40, 20});
        }
        Draw();
        for (std::size_t index = 0; index < row.size(); ++index) {
            const Pixel wanted = row[index] == ' ' ? Pixel{} : Texel(5, 5, row[index]);
            EXPECT_EQ(gpu.At(static_cast<int>(column(index)) + 5, 5), wanted) << '"' << row << "\" at " << index;
        }
    }
}

// The texture's first row is the lower one on the screen. Half-clear red is stored multiplied by
// its alpha, so 255 becomes 128. The upload must reach the screen without moving the picture to
// another place in the texture.
TEST_F(Rendering, APaintedTextureIsUprightPremultipliedAndFollowsItsUploads) {
    Texture texture(1, 2);
    texture.At(0, 0) = {255, 0, 0, 128};
    Show(&texture, {0, 0}, {10, 10});
    Draw();
    EXPECT_EQ(gpu.At(5, 8), (Pixel{128, 0, 0, 128}));
    EXPECT_EQ(gpu.At(5, 2), Pixel{});

    texture.Fill(Color::White());
    texture.Upload();
    const Vec2 place = gpu.triangles[0].texel;
    Draw();
    EXPECT_EQ(gpu.triangles[0].texel, place);
    EXPECT_EQ(gpu.At(5, 2), Pixel::From(Color::White()));
}

// A scale swinging by 0.15 keeps using the picture of 40. The zoom to 4 may paint four more at
// most while it moves, and the first frame at rest then paints the exact 40 times 4, or 160.
TEST_F(Rendering, APulsePaintsNothingAndAZoomAFewSizesAndThenTheExactOne) {
    DrawItem& item = Show(SpriteDraw{&a}, {200, 200}, {40, 20});
    for (int frame = 0; frame < 60; ++frame) {
        Scale(item, 1 + 0.15f * std::sin(static_cast<float>(frame) / 5));
        Draw();
    }
    EXPECT_EQ(rasteriser.widths, std::vector{40});

    for (int frame = 1; frame <= 60; ++frame) {
        Scale(item, 1 + static_cast<float>(frame) / 20);
        Draw();
    }
    EXPECT_LE(rasteriser.widths.size(), 5U);
    Draw();
    EXPECT_EQ(rasteriser.widths.back(), 160);
}

TEST_F(Rendering, ASlowRasteriserPaintsOnALadderOfSizesAndThePictureIsShrunkToFit) {
    struct Case {
        float sizeStep;
        std::vector<int> widths;  // painted for scales of 1, 1.02, 1.1 and 1 again, each a jump and then a rest
    };
    // Without steps the widths are exact: 40, 40.8 rounded to 41, and 44. With steps of 1.25 they
    // lie on rungs of 41, 51 and 64. The 41 also covers the scale of 1.02, the jump to 1.1 first
    // paints 64, and the rest settles on 51, which covers 44. The return to 1 finds its old
    // picture.
    for (const Case& test : {Case{1, {40, 41, 44}}, Case{1.25f, {41, 64, 51}}}) {
        SoftwareGpu screen;
        GridRasteriser painter;
        painter.sizeStep = test.sizeStep;
        Renderer own{painter, screen, [] { return now; }};
        DrawList shown{list.viewport};
        const Vec2 centre = shown.viewport.ScreenToWorld({120, 110});
        DrawItem& item =
            shown.items.emplace_back(DrawItem{SpriteDraw{&a}, Rect::Around(Vec2{0}, a.size), {.origin = centre}});
        for (const float scale : {1.0f, 1.02f, 1.1f, 1.0f}) {
            Scale(item, scale);
            for (int frame = 0; frame < 3; ++frame) own.Draw(shown);
            // The checks below apply to the first scale only; by the time 1 comes round again,
            // more than one width has been painted.
            if (painter.widths.size() > 1 || scale != 1) continue;
            const Vertex &first = screen.triangles.front(), &last = screen.triangles.back();
            EXPECT_EQ(screen.At(100, 100), Texel(0, 0, 'a'));
            EXPECT_EQ(last.texel.x - first.texel.x, static_cast<float>(painter.widths[0] + 1))
                << "all of it, and a gutter";
            EXPECT_NEAR(last.position.x - first.position.x, 41, 0.1f) << "in the place of 40 pixels, and a gutter";
        }
        EXPECT_EQ(painter.widths, test.widths) << "steps of " << test.sizeStep;
    }
}

TEST_F(Rendering, TurningAPhoneKeepsItsPicturesAndIsNoCut) {
    gpu.largestSide = 4096;
    list.viewport.pixels = {1080, 1920};
    ShowBackdrop();
    Show(SpriteDraw{&a}, {100, 100}, {80, 40});
    Draw(2);
    // Taken after the first pictures are up, so only resizes caused by turning would show.
    const int resizes = gpu.resizes;
    // Whose notches, at the top and then at the side, would shrink it past the smaller texture's reach.
    for (const auto& [pixels, notches] : {std::pair{Vec2{1920, 1080}, Insets{.left = 400, .right = 400}},
                                          std::pair{Vec2{1080, 1920}, Insets{.top = 400, .bottom = 400}}}) {
        list.viewport = {.pixels = pixels, .notches = notches};
        EXPECT_FALSE(Draw().isCut);
    }
    EXPECT_EQ(gpu.resizes, resizes);
}

// The first frame paints ten pictures, five budgets' worth, because it is a cut. The copies share
// a name and a size yet count as separate pictures.
TEST_F(Rendering, ACutIsPaintedWholeButAFrameOfPlayKeepsToItsBudget) {
    rasteriser.cost = Painter::Budget / 2;
    const std::vector<Sprite> sprites(16, a);
    for (const Sprite& sprite : std::span(sprites).first(10)) Show(SpriteDraw{&sprite}, {0, 0}, {40, 20});
    EXPECT_EQ(Draw().painted, 10);

    Scale(list.items[0], 3);
    for (const Sprite& sprite : std::span(sprites).last(6)) Show(SpriteDraw{&sprite}, {0, 0}, {40, 20});
    const PaintFigures busy = Draw();
    EXPECT_LE(busy.time, Painter::Budget);
    // Two paintings fit the budget and six new sprites wait. Four missing means that both went to
    // new ones and none to the enlarged item. The five that remain take three frames, so the
    // fourth is idle.
    EXPECT_EQ(busy.missing, 4) << "what has no picture comes before a better picture";
    EXPECT_TRUE(Draw(4).IsIdle());
}

TEST_F(Rendering, AFrameOfPlayKeepsToTheBudgetThatTheHostGivesAndBeginsOnePictureEvenWithNone) {
    ShowBackdrop();
    rasteriser.cost = Painter::Budget / 4;
    const std::vector<Sprite> sprites(6, a);
    for (const Sprite& sprite : sprites) Show(SpriteDraw{&sprite}, {0, 0}, {40, 20});
    EXPECT_EQ(renderer.Draw(list, Painter::Budget / 2).painted, 2);
    // Even a negative budget lets one picture through, so the queue cannot stall: of six, 2, 1 and
    // 1 are painted, and 2 are left.
    EXPECT_EQ(renderer.Draw(list, Milliseconds{-1}).painted, 1);
    EXPECT_EQ(renderer.Draw(list, Milliseconds{-1}).missing, 2);
}

TEST_F(Rendering, ALatePictureLeavesTheOneItReplacesOnShowAndComesAtTheSizeFirstAskedFor) {
    ShowBackdrop();
    Show(SpriteDraw{&b}, {0, 100}, {40, 20});
    Show(SpriteDraw{&b}, {0, 0}, {40, 20});
    Draw();
    rasteriser.ready = false;
    list.items.back().content = SpriteDraw{&a};
    const Sprite layer{"layer", a.size};
    Show(SpriteDraw{&layer}, {0, 100}, {40, 20});
    // The replaced item keeps showing its old picture, while the added layer has nothing to stand
    // in for it. The last triangles are therefore still those of the item at the top, whose lower
    // edge is 20 and half a texel of gutter.
    EXPECT_EQ(Draw(3).missing, 2);
    EXPECT_EQ(gpu.At(5, 5).b, 'b');
    EXPECT_EQ(gpu.triangles.back().position.y, 20.5f) << "what only joins another has no understudy";

    rasteriser.ready = true;
    Scale(list.items.back(), 1.1f);
    EXPECT_EQ(Draw().missing, 0);
    EXPECT_EQ(gpu.At(5, 5).b, 'a');
    // The layer has grown to 1.1 in the meantime, but it is painted at the 40 of its first request
    // and not at 44.
    EXPECT_EQ(rasteriser.widths.back(), 40);
}

TEST_F(Rendering, APictureThatWaitedLeavesNoneOfItsPixelsToTheNextOfItsSize) {
    ShowBackdrop();
    rasteriser.ready = false;
    DrawItem& item = Show(SpriteDraw{&a}, {0, 0}, {40, 20});
    Draw();
    rasteriser.ready = true;
    Draw();
    ASSERT_EQ(gpu.At(5, 15), Texel(5, 15, 'a'));

    item.content = SpriteDraw{&b};
    // Only the upper half of the new picture gets painted, so texels left by the old one would
    // show at row 15.
    rasteriser.rows = 10;
    Draw();
    EXPECT_EQ(gpu.At(5, 5), Texel(5, 5, 'b'));
    EXPECT_EQ(gpu.At(5, 15), Pixel{});
}

TEST_F(Rendering, WhatStaysOnShowSurvivesTheRecyclingOfEveryPage) {
    ShowBackdrop();
    Show(SpriteDraw{&a}, {0, 0}, {40, 20});
    Show(SpriteDraw{&b}, {0, 100}, {5000, 500});  // wider than a page
    rasteriser.cost = Painter::Budget;
    const std::vector<Sprite> passers(20, b);
    for (const Sprite& passer : passers) {
        list.items.back().content = SpriteDraw{&passer};
        // A painting uses up the whole budget, so the first frame goes to the passer. The frames
        // after it leave time to bring the small picture to a younger page before its own is
        // emptied.
        for (int frame = 0; frame < 3; ++frame) {
            Draw();
            ASSERT_EQ(gpu.At(39, 19), Texel(39, 19, 'a'));
        }
        ASSERT_EQ(gpu.At(100, 300).b, 'b');
    }
}

// Each passer fills a page and takes the whole budget, so what is on the oldest page is not moved before it is emptied.
TEST_F(Rendering, APictureThatGoesWithItsPageIsMissedAndPaintedAgain) {
    ShowBackdrop();
    Show(SpriteDraw{&a}, {0, 0}, {40, 20});
    Show(SpriteDraw{&b}, {0, 100}, {5000, 1000});
    Draw();
    rasteriser.cost = Painter::Budget;
    const std::vector<Sprite> passers(Atlas::PageCount, b);
    for (const Sprite& passer : passers) {
        // Checked before each swap, so the picture may vanish only with the last passer, when the
        // pages have come round.
        ASSERT_EQ(gpu.At(39, 19), Texel(39, 19, 'a'));
        list.items.back().content = SpriteDraw{&passer};
        Draw();
    }
    EXPECT_EQ(gpu.At(39, 19), Pixel{});

    // With painting free again, a single frame must notice the loss and bring the picture back.
    rasteriser.cost = {};
    EXPECT_TRUE(Draw().IsSharp());
    EXPECT_EQ(gpu.At(39, 19), Texel(39, 19, 'a'));
}

TEST_F(Rendering, WhatBreathesIsPaintedOnlyOnceForEachPageThatItMustLeave) {
    ShowBackdrop();
    Show(SpriteDraw{&a}, {0, 0}, {40, 20});
    Show(SpriteDraw{&b}, {0, 100}, {5000, 1000});
    const std::vector<Sprite> pageFillers(8, b);
    for (int frame = 0; frame < 80; ++frame) {
        // Each filler stays for ten frames, and the item before it grows by a thousandth in every
        // frame. Only its own paintings are narrower than 100, so the count shows that growing
        // alone causes none: 80 frames allow five.
        list.items.back().content = SpriteDraw{&pageFillers[frame / 10]};
        Scale(list.items.end()[-2], 1 + static_cast<float>(frame) / 1000);
        Draw();
    }
    EXPECT_LE(std::count_if(rasteriser.widths.begin(), rasteriser.widths.end(), [](int it) { return it < 100; }), 5);
}

// The small picture is loaded first, followed by ten large ones that compete for room. The item on
// show must still be painted just once. With the rasteriser then switched off, the small picture
// can be sharp only if spare frames have already painted it.
TEST_F(Rendering, SpareFramesWarmWhatIsLoadedWithoutCrowdingOutWhatIsShown) {
    HeadlessHost host;
    host.assets.overrides["art/small.svg"] = R"(<svg width="20" height="20"/>)";
    host.Start();
    const Sprite& small = Art::Get("small");
    for (char name = 'c'; name < 'm'; ++name) {
        host.assets.overrides[fmt::format("art/{}.svg", name)] = R"(<svg width="1200" height="1200"/>)";
        Art::Get(std::string{name});
    }
    Show(SpriteDraw{&a}, {0, 0}, {40, 20});
    ShowBackdrop();
    EXPECT_TRUE(Draw(20).IsIdle());
    EXPECT_EQ(std::count(rasteriser.widths.begin(), rasteriser.widths.end(), 40), 1);

    rasteriser.ready = false;
    Show(SpriteDraw{&small}, {0, 0}, {10, 10});
    EXPECT_TRUE(Draw().IsSharp());
}

// Shapes that keep their triangles from the last frame, moved down or not, must get what cutting them anew would give.
TEST(Batching, WhatIsKeptInPlaceIsWhatAFreshBatchWouldMakeAndEveryChangeIsNoted) {
    const Sprite sliced{.name = "sliced", .size = {80, 40}, .slices = {20, 10, 20, 10}}, plain{"plain", {80, 40}};
    const auto shape = [](const Subject::Content& content, float top, float width = 100,
                          Pixel color = {255, 255, 255, 255}) {
        return Shape{.subject = Subject(content),
                     .toScreen = {{1, 0}, {0, 1}, {10, top}},
                     .size = {width, 50},
                     .subjectSize = {80, 40},
                     .color = color};
    };
    const Picture picture{.extent = {80, 40}};
    // The bar is cut at a tenth of its width, within its left slice, so it has fewer triangles
    // than the full frame. Whatever follows it has to move when one takes the place of the other.
    const Shape frame = shape(SpriteDraw{&sliced}, 0), bar = shape(SpriteDraw{.sprite = &sliced, .fill = 0.1f}, 100),
                solid = shape(SolidDraw{}, 200), still = shape(SpriteDraw{&plain}, 300),
                wide = shape(SpriteDraw{&sliced}, 400, 300);
    constexpr Pixel Grey{128, 128, 128, 255};
    const Shape dimSolid = shape(SolidDraw{}, 200, 100, Grey), dimWide = shape(SpriteDraw{&sliced}, 400, 300, Grey);
    struct Frame {
        const char* change;
        std::vector<Shape> shapes;
        std::size_t ranges = 1;  // of rewritten triangles
    };
    // The two dimmed shapes have an unchanged one between them, so they must be noted as two
    // ranges. Where the number of triangles before a shape changes, the rest moves along and one
    // range covers it.
    const Frame frames[] = {
        {"the first", {frame, solid, still, wide}},
        {"unchanged", {frame, solid, still, wide}, 0},
        {"two apart change their looks", {frame, dimSolid, still, dimWide}, 2},
        {"and change back", {frame, solid, still, wide}, 2},
        {"the first has fewer triangles", {bar, solid, still, wide}},
        {"and more again", {frame, solid, still, wide}},
        {"one has gone", {frame, still, wide}},
        {"one has come before the others", {solid, frame, still, wide, still}},
        {"fewer and then more", {bar, frame, still, wide, solid}},
        {"all but one have gone", {still}},
    };
    Batcher batcher;
    std::vector<Vertex> kept;  // as a graphics card keeps them, taking only what has changed
    for (const auto& [change, shapes, ranges] : frames) {
        batcher.BeginFrame();
        // A batcher without a last frame has nothing to keep, so its triangles are the measure for
        // the one that does.
        Batcher fresh;
        fresh.BeginFrame();
        for (const Shape& it : shapes) {
            batcher.Add(it, picture);
            fresh.Add(it, picture);
        }
        const std::span<const Vertex> made = batcher.Triangles(), wanted = fresh.Triangles();
        EXPECT_TRUE(std::equal(made.begin(), made.end(), wanted.begin(), wanted.end())) << change;

        const std::span<const VertexRange> changed = batcher.Rewritten();
        EXPECT_EQ(changed.size(), ranges) << change;
        // Keeps what earlier frames left, so a vertex that changed without being noted stays old
        // and fails the comparison below.
        kept.resize(made.size());
        for (const VertexRange& range : changed) {
            EXPECT_FALSE(range.IsEmpty()) << change;
            for (std::size_t index = range.from; index < std::min(range.to, made.size()); ++index) {
                kept[index] = made[index];
            }
        }
        EXPECT_TRUE(std::equal(made.begin(), made.end(), kept.begin())) << change << ": a change that was not noted";
    }
}

// What is sent must cover all that was noted within the triangles, however it was noted.
TEST(ChangedVertices, RangesThatLieCloseGoAsOneAndThoseBeyondTheRoomGoWithTheLast) {
    // The smallest gap that still keeps two ranges apart; one vertex less, as in the "close" case,
    // joins them.
    constexpr std::size_t Apart = ChangedVertices::MostVerticesBetween + 1;
    const auto spaced = [&](std::size_t count) {
        std::vector<VertexRange> ranges;
        for (std::size_t i = 0; i < count; ++i) ranges.push_back({i * (Apart + 6), i * (Apart + 6) + 6});
        return ranges;
    };
    struct Case {
        const char* noted;
        std::vector<VertexRange> ranges;
        std::vector<VertexRange> sent;
    };
    const std::vector<VertexRange> room = spaced(ChangedVertices::Room), more = spaced(ChangedVertices::Room + 2);
    std::vector<VertexRange> roomAndOne(more.begin(), more.end() - 2);
    // The expected list has as many ranges as there is room for, the last one stretched to the end
    // of the two that did not fit. All of them must end within the 1000 vertices taken below,
    // which limits how far the constants can grow.
    roomAndOne.back().to = more.back().to;
    const Case cases[] = {
        {"nothing", {}, {}},
        {"apart", {{0, 6}, {6 + Apart, 12 + Apart}}, {{0, 6}, {6 + Apart, 12 + Apart}}},
        {"close", {{0, 6}, {5 + Apart, 12 + Apart}}, {{0, 12 + Apart}}},
        {"out of order and overlapping", {{300, 312}, {0, 6}, {306, 400}, {0, 0}}, {{0, 6}, {300, 400}}},
        {"partly beyond the last triangle", {{0, 6}, {990, 1200}, {1100, 1106}}, {{0, 6}, {990, 1000}}},
        {"as many as there is room for", room, room},
        {"more", more, roomAndOne},
    };
    // One record serves all cases, and taking empties it, so anything left over from one case
    // would also turn up in the next.
    ChangedVertices changed;
    for (const auto& [noted, ranges, sent] : cases) {
        changed.Note(ranges);
        const std::span<const VertexRange> taken = changed.Take(1000);
        EXPECT_EQ(std::vector(taken.begin(), taken.end()), sent) << noted;
        EXPECT_TRUE(changed.Take(1000).empty()) << noted;
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
