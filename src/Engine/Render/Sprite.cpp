/*
 * Loads SVG art by name and keeps it in a map, with the size and slice borders read from the
 * document's root tag. `Art::Get` has `LoadSprite` read a file only when the map lacks the name.
 * `ReadConfig` goes through it too, and passes an AssetError on to the config value.
 */
#include "Engine/Render/Sprite.h"

#include <sstream>

#include <fmt/format.h>

#include "Engine/Services/Assets.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::inline Engine {
namespace {

/// The value of an attribute of the document's root, ready to have numbers read from it.
std::optional<std::istringstream> RootAttribute(std::string_view svg, const std::string& name) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) return std::nullopt;
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    // The tag begins with "<svg", so `at` is never 0 here. A match inside a longer name is passed
    // over: in stroke-width="2" a hyphen stands before width.
    for (std::size_t at = tag.find(name + "=\""); at != tag.npos; at = tag.find(name + "=\"", at + 1)) {
        const bool endsAnotherName = tag[at - 1] > ' ';
        if (!endsAnotherName) return std::istringstream(std::string(tag.substr(at + name.size() + 2)));
    }
    return std::nullopt;
}

Sprite LoadSprite(std::string_view name) {
    const std::string path = "art/" + std::string(name) + ".svg";
    Sprite sprite{.name = std::string(name), .svg = Assets::Read(path)};

    const auto readLength = [&](const std::string& attribute, float& into) {
        auto value = RootAttribute(sprite.svg, attribute);
        if (!value || !(*value >> into) || !(into > 0 && into <= Sprite::LongestSide)) {
            throw AssetError(
                path, fmt::format("\"{}\": expected a size above 0 and at most {}", attribute, Sprite::LongestSide));
        }
    };
    readLength("width", sprite.size.x);
    readLength("height", sprite.size.y);

    Insets& slices = sprite.slices;
    // Numbers are parted by white space alone: "8,8,8,8" stops at the first comma and throws.
    auto value = RootAttribute(sprite.svg, "data-slice");
    if (value && !(*value >> slices.left >> slices.top >> slices.right >> slices.bottom)) {
        throw AssetError(path, "\"data-slice\": expected left, top, right and bottom");
    }
    return sprite;
}

}  // namespace

const Sprite& Art::Get(std::string_view name) {
    auto& sprites = Current()._sprites;
    const auto found = sprites.find(name);
    // `LoadSprite` runs before `emplace`, so a document that throws leaves no entry and is read
    // again next time.
    return found != sprites.end() ? found->second : sprites.emplace(name, LoadSprite(name)).first->second;
}

void ReadConfig(const ConfigValue& value, const Sprite*& into) {
    std::string name;
    ReadConfig(value, name);
    try {
        into = name.empty() ? nullptr : &Art::Get(name);
    } catch (const AssetError& error) {
        value.Fail(error.what());
    }
}

}  // namespace Zarnel2::inline Engine
