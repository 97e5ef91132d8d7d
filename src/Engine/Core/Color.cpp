/*
 * Parses a colour strictly: the fixed length leaves six hex digits, which cannot overflow.
 */
#include "Engine/Core/Color.h"

#include <charconv>

namespace Zarnel2::inline Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // "#12g456" stops at the g and is refused.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    return Rgb(rgb);
}

}  // namespace Zarnel2::inline Engine
