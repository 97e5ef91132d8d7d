// Writes one JSON object straight into its text, just as the JSON library would dump a tree of the same values in
// one line, without building the tree first: events and saves come a few at once in the busiest frames.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zarnel2::inline Engine {

class JsonLine {
public:
    JsonLine() { _text.reserve(128); }

    /// Begins an object, also as the value of the last key.
    JsonLine& Open();
    JsonLine& Key(std::string_view key);
    JsonLine& String(std::string_view text);
    JsonLine& Integer(std::int64_t number);
    JsonLine& Number(double number);
    JsonLine& Boolean(bool value);
    JsonLine& Close();

    std::string_view Text() const { return _text; }
    std::string Take() { return std::move(_text); }

private:
    std::string _text;
    bool _fresh = false;  // no key yet in the object just opened
};

}  // namespace Zarnel2::inline Engine
