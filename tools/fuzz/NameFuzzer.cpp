// The input is what the keyboard reports for the shop's name. It is typed, set with the real fonts, painted and stored.
#include "Engine/Canvas/TextField.h"
#include "Engine/Core/Utf8.h"
#include "Fuzzing.h"
#include "Host/Desktop/Drawing/CairoRasteriser.h"

namespace Zarnel2::Testing {
namespace {

void Paint(Rasteriser& rasteriser, const MeasuredText& text) {
    Bitmap bitmap;
    bitmap.Reset(Int2(text.size) + 1);
    rasteriser.Paint(text, {}, bitmap);
}

std::string Joined(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

}  // namespace

void Try(std::string_view input) {
    static Desktop::CairoRasteriser rasteriser;
    static Shop shop = Shop::AtLevel(2, 0, [](Shop& it) { it.textRuler = &rasteriser; });
    TextField& field = Shop::The<TextField>();

    // No time passes, so that nobody runs out of patience however long this goes on.
    field.OnPointerClick({});
    shop.GetApp().Queue(TextInput{.composition = std::string(input)});
    shop.Step(0);
    shop.GetApp().Queue(TextInput{.text = std::string(input), .finished = true});
    shop.Step(0);
    Paint(rasteriser, field.textLabel->Shaped());

    const std::string name = shop.StoredRecord().shopName;
    Require(Utf8::Repaired(name) == name, "the name is not valid UTF-8");
    Require(Utf8::Length(name) <= 16, "the name is too long");
    Require(Joined(field.textLabel->Shaped().block.runs) == Utf8::Trimmed(name), "the sign shows another name");
}

}  // namespace Zarnel2::Testing
