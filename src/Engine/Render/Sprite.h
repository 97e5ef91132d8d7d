// Vector art. A sprite stays an SVG document until the renderer knows how many pixels it covers.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Math.h"

namespace Zarnel2::inline Engine {

class ConfigValue;

struct Sprite {
    /// Longer than this, a side is a mistake in the document: the stage itself is 1920 units high.
    static constexpr float LongestSide = 4096;

    std::string name;
    Vec2 size{0};   // native, in canvas units
    Insets slices;  // the borders that keep their size when the sprite is stretched
    std::string svg;
};

/// Every sprite that has been asked for. They last as long as the App, so a plain pointer to one is safe to keep.
class Art : public Ambient<Art> {
public:
    /// "counter/cup" is assets/art/counter/cup.svg. Throws an AssetError when that is missing or malformed.
    static const Sprite& Get(std::string_view name);

    static const std::map<std::string, Sprite, std::less<>>& Loaded() { return Current()._sprites; }

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
};

/// From the sprite's name; an empty name is no sprite.
void ReadConfig(const ConfigValue& value, const Sprite*& into);

}  // namespace Zarnel2::inline Engine
