// Start-up of rendering for the client: makes the window (or the headless surface), the
// SceneDrawer in the engine's draw hook, registers the toolkit's components, and serves
// the object report the GUI-test runner reads (window-pixel rectangles of objects by
// hierarchy path, letterboxing applied). The client owns one for its whole run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class SceneDrawer;

struct UiRuntimeOptions {
    bool headless = true;
    int windowWidth = 720;  // window runs; headless draws at the virtual size
    int windowHeight = 1240;
    std::string title = "qel";
    // When set, rewritten every few frames with the objects' window rectangles; a file of
    // the same name with ".shot" added, holding a PNG path, asks for the next drawn frame
    // (its report is written beside it, with ".json" added).
    std::filesystem::path reportFile;
};

class UiRuntime {
public:
    // Null (and a logged reason) when no renderer can be made.
    static std::unique_ptr<UiRuntime> Start(const UiRuntimeOptions& options);
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    SceneDrawer& Drawer() { return *drawer_; }
    // Writes the report now (also called from the frame hook), and to copy too when given.
    bool WriteReport(const std::filesystem::path& copy = {}) const;
    // Draws the current state and writes it as PNG ("--screenshot" after the last frame).
    bool Screenshot(const std::filesystem::path& path);

private:
    UiRuntime() = default;
    std::filesystem::path ShotRequestFile() const;
    // The requested picture written, if one was asked for: where its frame's report goes.
    std::filesystem::path TakeRequestedShot();
    std::unique_ptr<SceneDrawer> drawer_;
    UiRuntimeOptions options_;
    int hookId_ = -1;
    int frames_ = 0;
    int shots_ = 0;  // requested screenshots written, reported so a test sees its own
};

}  // namespace eng
