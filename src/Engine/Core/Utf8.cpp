/*
 * Decodes UTF-8 one character at a time, and repairs, cuts, trims and measures text on top of
 * that. Next shortens the view it is given, and the other functions loop on it until the view is
 * empty or the count runs out. A malformed byte therefore counts as one character in all of them.
 */
#include "Engine/Core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Zarnel2::inline Engine::Utf8 {

char32_t Next(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    // A stray continuation byte gives 0 here, and a lead of 0xF8 or above gives 4 or more.
    // Failures consume only the lead, so reading resumes at the very next byte.
    if (following < 1 || following > 3 || following > text.size()) return Replacement;
    char32_t character = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }

    // Indexed by `following`, this rejects overlong forms: C0 80 decodes to 0, below the 0x80 that
    // two bytes must reach.
    constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < Smallest[following] || character > 0x10FFFF || surrogate) return Replacement;
    text.remove_prefix(following);
    return character;
}

std::string Repaired(std::string_view text) {
    std::string repaired;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = Next(text);
        repaired +=
            character == Replacement || character == 0 ? "\uFFFD" : before.substr(0, before.size() - text.size());
    }
    return repaired;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Next(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::u32string_view Spaces = U" \t\n\v\f\r\u00A0\u2002\u2003\u2009\u202F\u3000";
    // Text that is all white space never moves these, so the result is empty.
    std::size_t begin = text.size(), end = text.size();
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        if (Spaces.find(Next(rest)) != Spaces.npos) continue;
        begin = std::min(begin, at);
        end = text.size() - rest.size();
    }
    return text.substr(begin, end - begin);
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) Next(text);
    return length;
}

}  // namespace Zarnel2::inline Engine::Utf8
