// Text is UTF-8 throughout. These make sure that it is, and cut it only between characters.
#pragma once

#include <string>
#include <string_view>

namespace Zarnel2::inline Engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Takes the first character off `text`, which must not be empty. A malformed byte reads as the replacement character.
char32_t Next(std::string_view& text);

/// `text` with every malformed byte and every NUL replaced.
std::string Repaired(std::string_view text);

/// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);

/// Without the white space at both ends, the ideographic space included.
std::string_view Trimmed(std::string_view text);

std::size_t Length(std::string_view text);

}  // namespace Zarnel2::inline Engine::Utf8
