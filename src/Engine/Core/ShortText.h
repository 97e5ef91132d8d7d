// A text that is formatted on the stack, for the labels and preference keys that are spelt anew in every frame.
#pragma once

#include <array>
#include <charconv>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

namespace Zarnel2::inline Engine {

class ShortText {
public:
    template <class... Args>
    explicit ShortText(fmt::format_string<Args...> format, Args&&... args) {
        fmt::vformat_to(std::back_inserter(_text), format, fmt::make_format_args(args...));
    }

    /// The view ends with this object.
    operator std::string_view() const { return {_text.data(), _text.size()}; }

private:
    fmt::memory_buffer _text;
};

/// "3/10", as ShortText("{}/{}", count, total) spells it, but with no format to read: the counters that show one are
/// set in every frame.
class FractionText {
public:
    FractionText(int count, int total) {
        char* const end = _text.data() + _text.size();
        char* const slash = std::to_chars(_text.data(), end, count).ptr;
        *slash = '/';
        _length = static_cast<std::size_t>(std::to_chars(slash + 1, end, total).ptr - _text.data());
    }

    /// The view ends with this object.
    operator std::string_view() const { return {_text.data(), _length}; }

private:
    std::array<char, 24> _text;  // room for two of the longest ints and the slash
    std::size_t _length;
};

}  // namespace Zarnel2::inline Engine
