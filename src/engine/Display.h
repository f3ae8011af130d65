// The output as the engine sees it: the virtual screen's size (720 by 1240 unless the
// renderer says otherwise), the window's size in pixels, how window pixels map onto the
// virtual screen (the renderer installs its letterbox mapping), the screenshot hook the
// renderer serves, and the display policies the game asks for.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/Math.h"

namespace eng {

class Display {
public:
    static constexpr float kDefaultVirtualWidth = 720.f;
    static constexpr float kDefaultVirtualHeight = 1240.f;

    static Vec2 VirtualSize();
    static void SetVirtualSize(Vec2 size);
    // The output in device pixels (the window, or the virtual size when headless).
    static Vec2 WindowSize();
    static void SetWindowSize(Vec2 pixels);
    static bool Headless();
    static void SetHeadless(bool headless);

    // Window pixel (top-left origin) to virtual pixel (top-left origin). The default is a
    // centred uniform-scale letterbox of the virtual size in the window size.
    using Mapper = std::function<Vec2(Vec2 windowPixel)>;
    static void SetWindowToVirtual(Mapper mapper);
    static Vec2 WindowToVirtual(Vec2 windowPixel);
    // Window pixel to the touch convention: virtual pixels, bottom-left origin.
    static Vec2 WindowToScreen(Vec2 windowPixel);

    // Writes the current frame as PNG through the renderer's hook; false when none is
    // installed or the write failed.
    using ScreenshotHandler = std::function<bool(const std::filesystem::path&)>;
    static void SetScreenshotHandler(ScreenshotHandler handler);
    static bool Screenshot(const std::filesystem::path& path);

    // Policies the game sets and the window owner honours.
    static void SetFullScreen(bool fullScreen);
    static bool FullScreen();
    // Negative: never sleep; 0: system default.
    static void SetSleepTimeout(int seconds);
    static int SleepTimeout();
};

}  // namespace eng
