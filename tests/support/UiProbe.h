// Reads widget state for tests: a label's text, a sprite's frame name, a widget's colour
// and its rectangle on the virtual screen. Install() adds them to EngineHarness::State as
// "text", "sprite", "color" (rrggbbaa), "alpha" and "rect" ("x y w h").
#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Renderer.h"

namespace qeltest {

class UiProbe {
public:
    static std::optional<std::string> Text(const eng::GameObject& object);
    static std::optional<std::string> SpriteName(const eng::GameObject& object);
    static std::optional<eng::Color> ColorOf(const eng::GameObject& object);
    // Alpha with every panel above multiplied in.
    static std::optional<float> FinalAlpha(const eng::GameObject& object);
    // Virtual-screen pixels, bottom-left origin, through the camera that draws it.
    static std::optional<eng::RectF> ScreenRect(const eng::GameObject& object);
    static std::string Hex(eng::Color color);
    // Registers the readers with EngineHarness (repeating is harmless).
    static void Install();
};

}  // namespace qeltest
