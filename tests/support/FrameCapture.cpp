/*
 * Draws the current scene without a window and lets tests compare colours at screen points or
 * objects. Capture takes a snapshot that At and AtObject read until the next Capture, so call it
 * first, and again after stepping. The free functions compare and print the colours.
 */
#include "support/FrameCapture.h"

#include <cstdlib>

#include "engine/ui/Renderer.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"

namespace qeltest {

// EngineHarness cannot be copied, so this keeps a reference and the harness must outlive the
// capture.
FrameCapture::FrameCapture(const EngineHarness& harness)
    : harness_(harness),
      drawer_(std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless())) {}

FrameCapture::~FrameCapture() = default;

bool FrameCapture::Capture() {
    drawer_->DrawFrame();
    pixels_ = drawer_->GetRenderer().ReadPixels();
    return pixels_ != nullptr;
}

eng::Color FrameCapture::At(eng::Vec2 screen) const {
    // Transparent black stands for both "no snapshot" and "outside the picture".
    if (!pixels_) return eng::Color{0, 0, 0, 0};
    const eng::Vec2f out = drawer_->VirtualToOutput(screen);
    const int x = static_cast<int>(out.x), y = static_cast<int>(out.y);
    if (x < 0 || y < 0 || x >= pixels_->Width() || y >= pixels_->Height())
        return eng::Color{0, 0, 0, 0};
    return pixels_->PixelAt(x, y);
}

std::optional<eng::Color> FrameCapture::AtObject(std::string_view path) const {
    // The point comes from where the object is now, while the pixels date from the last Capture.
    const auto point = harness_.ScreenPointOf(path);
    if (!point) return std::nullopt;
    return At(*point);
}

bool FrameCapture::Save(const std::filesystem::path& png) {
    return drawer_->Screenshot(png);
}

// Sums the channel differences and ignores alpha: 10,20,30 against 15,20,40 gives 15, which
// differs at tolerance 14 but not at 15.
bool Differs(eng::Color a, eng::Color b, int tolerance) {
    return std::abs(a.R8() - b.R8()) + std::abs(a.G8() - b.G8()) + std::abs(a.B8() - b.B8()) >
           tolerance;
}

// A missing colour gives false, the same answer as two equal colours.
bool Differs(std::optional<eng::Color> a, std::optional<eng::Color> b, int tolerance) {
    return a && b && Differs(*a, *b, tolerance);
}

// The tolerance applies to each channel separately, not to the sum as in Differs.
bool Near(eng::Color c, int r, int g, int b, int tolerance) {
    return std::abs(c.R8() - r) <= tolerance && std::abs(c.G8() - g) <= tolerance &&
           std::abs(c.B8() - b) <= tolerance;
}

std::string Rgb(eng::Color c) {
    return std::to_string(c.R8()) + "," + std::to_string(c.G8()) + "," + std::to_string(c.B8());
}

}  // namespace qeltest
