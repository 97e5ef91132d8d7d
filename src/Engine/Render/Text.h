// A piece of text as the host is asked to shape it. Markup is taken apart here, so no host ever parses any.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace Zarnel2::inline Engine {

enum class TextAlign { Left, Centre, Right };

struct TextRun {
    std::string text;  // always valid UTF-8
    bool bold = false;
    bool italic = false;
    Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextBlock {
    std::vector<TextRun> runs;
    float fontSize = 0;   // the height of the em, in canvas units
    float wrapWidth = 0;  // in canvas units; at 0 only a newline breaks a line
    TextAlign align = TextAlign::Centre;
    std::string locale;  // Chinese, Japanese and Korean draw the same character differently

    friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

/// A block that has been measured, and is never changed again.
struct MeasuredText {
    TextBlock block;
    Vec2 size{0};  // of its widest line and of all its lines, in canvas units
    /// Equal for equal blocks: the renderer finds the pixels by it.
    std::uint64_t hash = 0;
};

/// Understands <b>, <i> and <color=#rrggbb>. Whatever is not one of those, or closes nothing, is shown as it stands.
std::vector<TextRun> ParseMarkup(std::string_view markup, const TextRun& style);

/// Korean is written with spaces, yet every typesetter would break its lines between any two syllables.
void KeepKoreanWordsWhole(std::vector<TextRun>& runs);

std::uint64_t Hash(const TextBlock& block);

}  // namespace Zarnel2::inline Engine
