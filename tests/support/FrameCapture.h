// One drawn frame of the headless engine, read back by pixel: the colour at a point of the
// virtual screen (bottom-left origin, 720 by 1240) or at the centre of an object, as a
// person would see it. Each capture draws the current scene afresh.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/Color.h"

namespace eng {
class Texture;
class SceneDrawer;
}  // namespace eng

namespace qeltest {

class EngineHarness;

class FrameCapture {
public:
    explicit FrameCapture(const EngineHarness& harness);
    ~FrameCapture();

    // Draws the frame and keeps its pixels; false when nothing could be drawn.
    bool Capture();
    // The colour at a virtual-screen point of the last capture (transparent outside).
    eng::Color At(eng::Vec2 screen) const;
    // The colour at the screen point of an object's centre ("UI Root/Panel/OK").
    std::optional<eng::Color> AtObject(std::string_view path) const;
    bool Save(const std::filesystem::path& png);

private:
    const EngineHarness& harness_;
    std::unique_ptr<eng::SceneDrawer> drawer_;
    std::unique_ptr<eng::Texture> pixels_;
};

// Colour checks of captured pixels: apart by more than tolerance over the three channels, or
// within tolerance of an expected colour in each; Rgb prints one for a failure message.
bool Differs(eng::Color a, eng::Color b, int tolerance = 24);
bool Differs(std::optional<eng::Color> a, std::optional<eng::Color> b, int tolerance = 24);
bool Near(eng::Color c, int r, int g, int b, int tolerance = 8);
std::string Rgb(eng::Color c);

}  // namespace qeltest
