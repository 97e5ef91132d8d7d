// The page's objects, as C++ holds them.
#pragma once

#include <string>
#include <string_view>

#include <emscripten/val.h>

#include "Engine/Core/Math.h"

namespace Zarnel2::Web {

using Js = emscripten::val;

inline Js ToJs(std::string_view text) {
    return Js(std::string(text));
}

/// {x, y}
template <class Number>
Js ToJs(glm::vec<2, Number> point) {
    Js object = Js::object();
    object.set("x", point.x);
    object.set("y", point.y);
    return object;
}

inline Vec2 ToVec2(const Js& point) {
    return {point["x"].as<float>(), point["y"].as<float>()};
}

/// A typed array that looks into our memory. It goes blank when the memory grows, so use it at once.
template <class Number>
Js ViewOf(Number* first, std::size_t count) {
    return Js(emscripten::typed_memory_view(count, first));
}

}  // namespace Zarnel2::Web
