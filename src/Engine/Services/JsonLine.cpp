/*
 * Appends JSON pieces to one growing text. Only the comma between members is tracked, through
 * _fresh; the caller must follow each Key with one value and match every Open with a Close.
 */
#include "Engine/Services/JsonLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

namespace Zarnel2::inline Engine {
namespace {

using Json = nlohmann::json;

/// Whatever needs more than copying goes through the library, so that escapes, broken UTF-8 and fractions come out
/// as they always have.
void AppendByLibrary(std::string& text, const Json& value) {
    text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

JsonLine& JsonLine::Open() {
    _text += '{';
    _fresh = true;
    return *this;
}

JsonLine& JsonLine::Key(std::string_view key) {
    // Only the first key after Open goes without a comma.
    if (!std::exchange(_fresh, false)) _text += ',';
    String(key);
    _text += ':';
    return *this;
}

JsonLine& JsonLine::String(std::string_view text) {
    // Bytes of non-ASCII characters fail this test whether char is signed or not, so such text
    // goes through the library.
    const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::all_of(text.begin(), text.end(), plain)) {
        AppendByLibrary(_text, std::string(text));
        return *this;
    }
    _text += '"';
    _text += text;
    _text += '"';
    return *this;
}

JsonLine& JsonLine::Integer(std::int64_t number) {
    // The longest 64-bit integer takes 20 characters with its sign, so the conversion always fits.
    char digits[24];
    _text.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    return *this;
}

JsonLine& JsonLine::Number(double number) {
    AppendByLibrary(_text, number);
    return *this;
}

JsonLine& JsonLine::Boolean(bool value) {
    _text += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Close() {
    _text += '}';
    // The enclosing object now has a member, so its next key needs a comma even after an empty
    // object: {"a":{},"b":1}.
    _fresh = false;
    return *this;
}

}  // namespace Zarnel2::inline Engine
