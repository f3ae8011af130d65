/*
 * Reads and writes the DisplayState in the engine's state and converts window pixels to virtual
 * ones. As that state belongs to the Engine instance, Engine::Reset drops the installed mapper and
 * screenshot handler too.
 */
#include "engine/Display.h"

#include <algorithm>

#include "engine/EngineState.h"

namespace eng {

namespace {
DisplayState& D() { return internal::State().display; }
}  // namespace

Vec2 Display::VirtualSize() { return D().virtualSize; }
void Display::SetVirtualSize(Vec2 size) {
    // Other sizes are ignored, since WindowToVirtual divides by both.
    if (size.x > 0 && size.y > 0) D().virtualSize = size;
}
Vec2 Display::WindowSize() { return D().windowSize; }
void Display::SetWindowSize(Vec2 pixels) { D().windowSize = pixels; }
bool Display::Headless() { return D().headless; }
void Display::SetHeadless(bool headless) { D().headless = headless; }

void Display::SetWindowToVirtual(Mapper mapper) { D().mapper = std::move(mapper); }

Vec2 Display::WindowToVirtual(Vec2 p) {
    DisplayState& d = D();
    if (d.mapper) return d.mapper(p);
    if (d.windowSize.x <= 0 || d.windowSize.y <= 0) return p;
    // A 1440 by 1240 window over 720 by 1240 gives min(2, 1) = 1 and an offset of (360, 0): pixel
    // 360 maps to x 0, and pixels in the left bar come out negative.
    float scale = std::min(d.windowSize.x / d.virtualSize.x, d.windowSize.y / d.virtualSize.y);
    Vec2 offset{(d.windowSize.x - d.virtualSize.x * scale) / 2, (d.windowSize.y - d.virtualSize.y * scale) / 2};
    return (p - offset) / scale;
}

Vec2 Display::WindowToScreen(Vec2 p) {
    Vec2 v = WindowToVirtual(p);
    return {v.x, D().virtualSize.y - v.y};
}

void Display::SetScreenshotHandler(ScreenshotHandler handler) { D().screenshot = std::move(handler); }
bool Display::Screenshot(const std::filesystem::path& path) {
    auto& handler = D().screenshot;
    return handler ? handler(path) : false;
}

void Display::SetFullScreen(bool fullScreen) { D().fullScreen = fullScreen; }
bool Display::FullScreen() { return D().fullScreen; }
void Display::SetSleepTimeout(int seconds) { D().sleepTimeout = seconds; }
int Display::SleepTimeout() { return D().sleepTimeout; }

}  // namespace eng
