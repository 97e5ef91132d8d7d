// Measuring text, which only the host can do: it has the fonts.
#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Render/Text.h"

namespace Zarnel2::inline Engine {

/// Implemented by the host.
class TextRuler {
public:
    virtual ~TextRuler() = default;
    /// The width of the widest line and the height of all lines, in canvas units, whatever the screen's scale.
    virtual Vec2 Measure(const TextBlock& block) = 0;
};

class TextMetrics : public Ambient<TextMetrics> {
public:
    explicit TextMetrics(TextRuler& ruler) : _ruler(ruler) {}

    static Vec2 Measure(const TextBlock& block) { return Current()._ruler.Measure(block); }

private:
    TextRuler& _ruler;
};

}  // namespace Zarnel2::inline Engine
