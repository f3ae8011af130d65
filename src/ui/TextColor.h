// The fixed text colours of gains, losses and shortages, and the label colour codes
// ("[rrggbb]...[-]") built from a colour.
#pragma once

#include <string>

#include "engine/ui/Color.h"

namespace Qel {

class TextColor {
public:
    TextColor() = delete;
    static eng::Color Plus() { return {0.f, 1.f, 0.f, 1.f}; }
    static eng::Color Minus() { return {0.f, 1.f, 1.f, 1.f}; }
    static eng::Color Shortage() { return {1.f, 0.f, 0.3137255f, 1.f}; }
    static eng::Color EvolveInability() { return {0.15686275f, 0.15686275f, 0.15686275f, 1.f}; }
    // "rrggbb" in lower case; each channel times 255, truncated.
    static std::string Hexadecimal(const eng::Color& color);
    static std::string ColorCodeStart(const eng::Color& color) {
        return "[" + Hexadecimal(color) + "]";
    }
    static std::string ColorCodeEnd() { return "[-]"; }
    static std::string ColorCodeString(const eng::Color& color, const std::string& text) {
        return ColorCodeStart(color) + text + ColorCodeEnd();
    }
};

}  // namespace Qel
