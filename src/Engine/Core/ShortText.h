// A text that is formatted on the stack, for the labels and preference keys that are spelt anew in every frame.
#pragma once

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

}  // namespace Zarnel2::inline Engine
