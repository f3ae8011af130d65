// The headless harness every scene test shares: a fresh engine per test (fake device clock,
// fixed seed, captured log), frame stepping, input aimed at objects by layout path (their
// on-screen point computed from transform, collider and camera), and state reads.
// Libraries above the engine (the UI toolkit) add readers for widget state by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Device.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scenes.h"
#include "engine/Time.h"

namespace qeltest {

class EngineHarness {
public:
    // Resets the engine and installs a fake device; the destructor resets again.
    EngineHarness();
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // --- Building ---
    // Loads a registered scene and steps until it is active (bounded).
    ::testing::AssertionResult LoadScene(std::string_view name, int maxFrames = 5);
    // The same, carrying an argument the scene's root reads (eng::Scenes::ActiveArgs<T>()).
    ::testing::AssertionResult LoadScene(std::string_view name, eng::SceneArgs args,
                                         int maxFrames = 5);
    // Loads a scene made from a layout resource path, or from code, under the given name.
    ::testing::AssertionResult LoadLayoutScene(std::string_view layoutPath,
                                               std::string sceneName = "TestScene");
    ::testing::AssertionResult BuildScene(std::function<void()> build,
                                          std::string sceneName = "TestScene");

    // --- Stepping ---
    void Step(int frames = 1);
    // Steps one frame at a time until pred holds, at most maxFrames; the failure says how
    // far it got (frames, active scene) and what describe() reports.
    ::testing::AssertionResult StepUntil(const std::function<bool()>& pred, int maxFrames,
                                         std::string_view what = "condition",
                                         const std::function<std::string()>& describe = {});
    ::testing::AssertionResult StepUntilSceneLoaded(std::string_view name, int maxFrames = 10);
    // As StepUntil, with a short real pause before each frame: for what another thread brings
    // (a download, a server's answer), which frames stepped back to back would outrun on a
    // busy machine.
    ::testing::AssertionResult StepUntilPaused(const std::function<bool()>& pred, int maxFrames,
                                               std::string_view what = "condition");

    // --- Finding ---
    // "UI Root/Panel/OK": from a root of any loaded scene. Null when missing.
    eng::GameObject* Find(std::string_view path) const;
    // Where a person would touch it: the centre of its collider (else its origin) through
    // the camera that sees it (the first Camera in its parents' subtree, else the main one).
    std::optional<eng::Vec2> ScreenPointOf(std::string_view path) const;
    eng::Vec2 ScreenPointOf(const eng::GameObject& object) const;

    // --- Input (each steps the frames it describes) ---
    // Down in one frame, up in the next.
    ::testing::AssertionResult Tap(std::string_view path);
    // Once the request error dialog has faded in, taps its button captioned caption
    // ("リトライ", "閉じる", "タイトルへ") as a player does, through the touch pipeline:
    // whatever the screen under it holds, the dialog must take the tap. Steps with a short
    // real pause per frame, as an answer from another process may bring the dialog.
    ::testing::AssertionResult TapErrorDialog(std::string_view caption, int maxFrames = 1800);
    void TapAt(eng::Vec2 screen);
    // Down and held for frames frames (then Release).
    ::testing::AssertionResult Press(std::string_view path, int frames = 1);
    void PressAt(eng::Vec2 screen, int frames = 1);
    void Release();
    ::testing::AssertionResult LongPress(std::string_view path, int frames = 30);
    // Down on the object, moved by delta over steps frames, then up.
    ::testing::AssertionResult Drag(std::string_view path, eng::Vec2 delta, int steps = 5);
    void DragAt(eng::Vec2 from, eng::Vec2 to, int steps = 5);
    // A two-finger pinch about a centre: fingers start startGap apart and end endGap apart.
    void Pinch(eng::Vec2 center, float startGap, float endGap, int steps = 5);
    // Escape pressed and released, one frame each.
    void PressBack();
    // Types into the open software keyboard (one frame); Submit presses Return.
    void Type(std::string_view text);
    void SubmitKeyboard();

    // --- Reading ---
    bool IsActive(std::string_view path) const;  // active in hierarchy; false when missing
    std::optional<eng::Vec3> Position(std::string_view path) const;  // world
    // Named state of an object ("text", "sprite", "color") from the registered readers.
    std::optional<std::string> State(std::string_view path, std::string_view what) const;
    std::optional<std::string> Text(std::string_view path) const { return State(path, "text"); }
    std::optional<std::string> SpriteName(std::string_view path) const {
        return State(path, "sprite");
    }
    using StateReader = std::function<std::optional<std::string>(const eng::GameObject&)>;
    // Process-wide; the UI toolkit's test support registers "text", "sprite", "color"...
    static void AddStateReader(std::string what, StateReader reader);

    // Process-wide: runs after every reset (a library's test support registers its types).
    static void AddSetupHook(std::function<void()> hook);

    eng::LogCapture& Log() { return log_; }
    eng::FakeDevice& Device() { return *device_; }
    eng::Engine& Engine() { return eng::Engine::Get(); }

private:
    eng::LogCapture log_;
    eng::ScopedFakeDevice device_;
    eng::Vec2 pointer_;
    bool pointerDown_ = false;
};

}  // namespace qeltest

// Steps until cond holds or frames pass; the failure quotes the condition.
#define QEL_STEP_UNTIL(harness, cond, frames) \
    ASSERT_TRUE((harness).StepUntil([&] { return static_cast<bool>(cond); }, (frames), #cond))
