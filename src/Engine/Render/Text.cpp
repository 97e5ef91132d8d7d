/*
 * Turns markup into runs of one style each, keeps Korean words from breaking across lines, and
 * hashes a block by its looks. `ParseMarkup` walks the text while `OpenTags` tracks what is open,
 * and starts a run at each tag that it accepts. The other two work on finished runs.
 */
#include "Engine/Render/Text.h"

#include <utility>

#include "Engine/Core/Utf8.h"
#include "Engine/Render/Hasher.h"

namespace Zarnel2::inline Engine {
namespace {

/// The tags that are open at one point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextRun& style) : _style(style) {}

    /// False for a tag that means nothing here.
    bool Apply(std::string_view tag) {
        // Tags are counted, so after one of two nested "b" tags is closed the text is still bold.
        // A closing tag with nothing to close gives false.
        if (tag == "b") return ++_bold;
        if (tag == "i") return ++_italic;
        if (tag == "/b") return _bold > 0 && _bold--;
        if (tag == "/i") return _italic > 0 && _italic--;
        if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
            return true;
        }
        constexpr std::string_view ColorTag = "color=";
        const auto color = tag.starts_with(ColorTag) ? Color::Parse(tag.substr(ColorTag.size())) : std::nullopt;
        if (color) _colors.push_back(*color);
        return color.has_value();
    }

    TextRun EmptyRun() const {
        return {.bold = _style.bold || _bold > 0,
                .italic = _style.italic || _italic > 0,
                .color = _colors.empty() ? _style.color : _colors.back()};
    }

private:
    // Held by reference, so the style must outlive this object.
    const TextRun& _style;
    int _bold = 0, _italic = 0;
    std::vector<Color> _colors;
};

bool AreInOneKoreanWord(char32_t first, char32_t second) {
    const auto isHangul = [](char32_t character) { return character >= U'\uAC00' && character <= U'\uD7A3'; };
    // One Hangul syllable of the two is enough, so a digit and the counter after it stay together.
    return first > U' ' && second > U' ' && (isHangul(first) || isHangul(second));
}

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view markup, const TextRun& style) {
    const std::string repaired = Utf8::Repaired(markup);
    OpenTags tags(style);
    std::vector<TextRun> runs{tags.EmptyRun()};
    for (std::string_view rest = repaired; !rest.empty();) {
        const std::size_t end = rest.front() == '<' ? rest.find('>') : rest.npos;
        // A tag that is turned down stays in the text, its "<" first and the rest byte by byte.
        if (end != rest.npos && tags.Apply(rest.substr(1, end - 1))) {
            runs.push_back(tags.EmptyRun());
            rest.remove_prefix(end + 1);
        } else {
            runs.back().text += rest.front();
            rest.remove_prefix(1);
        }
    }
    // Tags side by side, or at either end, leave empty runs. Markup without any text comes to no
    // runs at all.
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

// Run it once per text: a joiner counts as part of a word, so a second pass over two joined
// syllables would leave three joiners between them.
void KeepKoreanWordsWhole(std::vector<TextRun>& runs) {
    constexpr std::string_view WordJoiner = "\u2060";
    char32_t previous = U' ';  // carried from run to run: a particle follows a bold noun without a space
    for (TextRun& run : runs) {
        const std::string text = std::exchange(run.text, {});
        for (std::string_view rest = text; !rest.empty();) {
            // Taken before `Next`, which moves `rest` past the character.
            const std::string_view bytes = Utf8::Prefix(rest, 1);
            const char32_t character = Utf8::Next(rest);
            if (AreInOneKoreanWord(previous, character)) run.text += WordJoiner;
            run.text += bytes;
            previous = character;
        }
    }
}

std::uint64_t Hash(const TextBlock& block) {
    Hasher hasher;
    hasher.Add({block.fontSize, block.wrapWidth, static_cast<float>(block.align)});
    hasher.Add(block.locale);
    for (const TextRun& run : block.runs) {
        // Bold and italic make one number from 0 to 3, a different one for each pairing.
        hasher.Add({run.color.r, run.color.g, run.color.b, static_cast<float>(run.bold + 2 * run.italic)});
        hasher.Add(run.text);
    }
    return hasher.Result();
}

}  // namespace Zarnel2::inline Engine
