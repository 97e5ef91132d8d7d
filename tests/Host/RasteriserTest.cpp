/*
 * Draws art and text through the real Cairo rasteriser and judges the pixels that come out. Text
 * is measured first, then painted by way of the background rasteriser, and the tests compare where
 * the ink lies with what the measuring promised. Sizes are in the units of the text or art, and
 * the scale given to Painted turns them into pixels, which is why widths are halved where the
 * scale is 0.5. The tests of label breaks and punctuation widths need only the measuring.
 */
#include <gmock/gmock.h>

#include "Engine/Canvas/Build.h"
#include "Engine/Render/Subject.h"
#include "Engine/Services/Assets.h"
#include "Host/Desktop/Drawing/BackgroundRasteriser.h"
#include "Host/Desktop/Drawing/CairoRasteriser.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

class Rasterising : public testing::Test {
protected:
    // Paint returns false while the bitmap is not ready, so it is asked again after each wait. An
    // error from the drawing leaves through here, which the test of the cut-off document relies
    // on.
    Bitmap Painted(const Subject& subject, float scale) {
        Bitmap bitmap;
        while (!subject.Paint(background, subject.NativeSize() * scale, bitmap)) background.Await(Milliseconds(100));
        return bitmap;
    }
    MeasuredText Measured(const TextBlock& block) { return {block, cairo.Measure(block)}; }

    static Rect InkOf(Bitmap& bitmap) {
        // Starts inside out, with min at the far corner and max at 0, so that the first inked
        // pixel sets both. A pixel at x covers x to x + 1, so max lies just past the last ink. A
        // blank bitmap gives back the inverted rectangle.
        Rect ink{bitmap.size, Vec2{0}};
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                if (bitmap.At(x, y).a > 0) ink = {glm::min(ink.min, Vec2{x, y}), glm::max(ink.max, Vec2{x, y} + 1.0f)};
            }
        }
        return ink;
    }

    // Declared before background, which is built on it, and so destroyed after it.
    Desktop::CairoRasteriser cairo;
    Desktop::BackgroundRasteriser background{cairo};
};

TEST_F(Rasterising, ArtComesPremultipliedAndADocumentThatCannotBeDrawnIsNamed) {
    Sprite sprite{
        .name = "ui/dot", .size = {4, 4}, .svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
        <rect width="2" height="2" fill="red" opacity="0.2"/></svg>)"};
    Bitmap bitmap = Painted(Subject(SpriteDraw{&sprite}), 2);
    // An opacity of 0.2 is an alpha of 51 out of 255, and premultiplied red is 255 * 0.2 = 51 too;
    // straight alpha would leave red at 255. At scale 2 the square is 4 pixels wide, so ink that
    // ends at 5 starts one pixel in from the corner.
    EXPECT_EQ(bitmap.At(4, 4), (Pixel{51, 0, 0, 51}));
    EXPECT_EQ(InkOf(bitmap).max, Vec2{5});

    // Leaves the svg element open, with no closing tag.
    sprite.svg.resize(70);
    EXPECT_THAT([&] { Painted(Subject(SpriteDraw{&sprite}), 2); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("art/ui/dot.svg: ")));
}

TEST_F(Rasterising, WrappedTextFillsWhatWasMeasuredInEveryAlignmentAndScript) {
    for (const char* words :
         {"Drag the noodles onto the cup", "麺をカップに入れてください", "면을 컵 위로 끌어다 놓으세요"}) {
        for (const TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
            const MeasuredText text = Measured({{{words}}, 40, 400, align, "en"});
            EXPECT_LE(text.size.x, 400) << words;
            EXPECT_NEAR(text.size.y, 100, 0.1) << words;

            Bitmap bitmap = Painted(Subject(&text), 0.5f);
            const Rect ink = InkOf(bitmap);
            // The bitmap is as wide as the measured text, not as the 400 it may wrap at. If
            // right-aligned text 360 wide were still placed against 400, its ink would sit 20
            // pixels off at this scale.
            EXPECT_LT(glm::distance(ink.Centre(), Vec2(bitmap.size) / 2.0f), 4) << words;
            EXPECT_NEAR(ink.Size().x, text.size.x / 2, 8) << words;
        }
    }
}

TEST_F(Rasterising, AKoreanLabelBreaksOnlyAtItsSpaces) {
    HeadlessHost host;
    host.textRuler = &cairo;
    host.Start();
    Label& label =
        AddLabel(Scene::Root(), "Label", {.fontSize = 40, .wrap = true, .markup = true}, {}, Centred().Sized(290, 200));
    label.SetText("<b>컵라면</b>을");
    // The width of one word is the yardstick: 290 has room for one but not for two, so a break at
    // the space leaves lines exactly this wide. A break between syllables, or where the bold run
    // ends inside the word, would make the first line wider.
    const float wordWidth = label.PreferredWidth();
    label.SetText("<b>컵라면</b>을 <b>컵라면</b>을");
    EXPECT_NEAR(label.Shaped().size.x, wordWidth, 1);
}

TEST_F(Rasterising, ALongLineOfSmallTextKeepsItsLastLetters) {
    // Sixty letters add up small errors: half a pixel too much on each advance would come to 30
    // pixels, far beyond the tolerance of 4.
    const MeasuredText text = Measured({.runs = {{std::string(60, 'o')}}, .fontSize = 30, .locale = "en"});
    Bitmap bitmap = Painted(Subject(&text), 0.5f);
    EXPECT_NEAR(InkOf(bitmap).Size().x, text.size.x / 2, 4);
}

// An emoji has no outline: traced as one, it would come out as a blot in the colour of the text.
TEST_F(Rasterising, AnEmojiIsPaintedInItsOwnColours) {
    const MeasuredText word = Measured({.runs = {{"Ramen"}}, .fontSize = 40, .locale = "en"});
    const MeasuredText text = Measured({.runs = {{"Ramen🍜"}}, .fontSize = 40, .locale = "en"});
    EXPECT_GT(text.size.x, word.size.x + 30);

    Bitmap bitmap = Painted(Subject(&text), 1);
    int coloured = 0;
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Begins where the word without the emoji ends, so that its letters are not counted.
        for (int x = static_cast<int>(word.size.x); x < bitmap.size.x; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            // The gap between the strongest and weakest channel is 0 for black, grey and white,
            // and large for a vivid colour.
            coloured += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 60;
        }
    }
    EXPECT_GT(coloured, 300);
}

TEST_F(Rasterising, EachLocaleDrawsAnIdeographInItsOwnWay) {
    // The character has one code point in all three locales, so only the locale can make the
    // pixels differ.
    const auto bone = [&](const char* locale) {
        const MeasuredText text = Measured({.runs = {{"骨"}}, .fontSize = 40, .locale = locale});
        return Painted(Subject(&text), 1).pixels;
    };
    EXPECT_NE(bone("ja"), bone("zh-Hans"));
    EXPECT_NE(bone("ja"), bone("zh-Hant"));
    EXPECT_NE(bone("zh-Hans"), bone("zh-Hant"));
}

// Quicksand has these marks too, but sets them narrow and on the baseline, where an East Asian text wants an ellipsis
// as wide as an ideograph and centred in it, and quotes in the manner of its own script.
TEST_F(Rasterising, ChineseJapaneseAndKoreanTakeTheirPunctuationFromTheirOwnFace) {
    // At font size 40 a full-width character is 40 wide, so two kana and an ellipsis must come to
    // 120. That case also catches an ellipsis that changes face when it follows other text.
    const auto width = [&](const char* text, const char* locale) {
        return Measured({.runs = {{text}}, .fontSize = 40, .locale = locale}).size.x;
    };
    EXPECT_LT(width("…", "en"), 30);
    for (const char* locale : {"zh-Hans", "zh-Hant", "ja", "ko"}) {
        EXPECT_NEAR(width("…", locale), 40, 0.5) << locale;
        EXPECT_NEAR(width("まだ…", locale), 120, 0.5) << locale;
        for (const char* quote : {"“", "’"}) EXPECT_GT(width(quote, locale), width(quote, "en") + 1) << locale;
        // Letters and figures stay in the game's own face.
        EXPECT_FLOAT_EQ(width("Lv 21", locale), width("Lv 21", "en")) << locale;
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
