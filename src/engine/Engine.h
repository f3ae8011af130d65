// The engine instance: owns every object, scene, routine, the input state and the clock,
// and runs the frame loop. One frame, in this order:
//   frame-start hooks, input, Start of new components, Update, routines, LateUpdate,
//   deferred destruction, pending scene loads (then what their Awake destroyed); then
//   drawing (the drawers, in order).
// Structural changes (destruction, scene loads) happen only at the frame boundary.
// Logic always advances in fixed 1/30 s steps; a window run calls Advance with the real
// elapsed time (bounded catch-up) and draws once per display frame.
#pragma once

#include <functional>
#include <memory>

namespace eng {

struct EngineState;

class Engine {
public:
    static constexpr int kStepsPerSecond = 30;
    static constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

    // The current instance (made on first use).
    static Engine& Get();
    // Destroys every object (their OnDisable/OnDestroy run), routine, scene, hook and input
    // state, and starts over with frame 0, an empty untitled scene and the default seed.
    // Registries of component types and scenes are kept.
    static void Reset();

    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One logic frame followed by drawing, n times (headless runs and tests).
    void Step(int frames = 1);
    // One logic frame without drawing.
    void StepLogic();
    // Window runs: adds real elapsed time, speed times over, and runs the logic frames now
    // due, at most maxSteps (a late frame catches up that far and drops the rest). While a
    // touch pushed as input (not a tape's) is down or on its way the time counts once, so
    // that a press lasts as long in frames as it was held (a tap stays a tap, not a long
    // press). Returns the count.
    int Advance(double realSeconds, int maxSteps = 4, int speed = 1);
    // Runs the drawers (once per display frame).
    void Draw();

    using Hook = std::function<void()>;
    // Drawers run in ascending order, ties in the order added. Returns an id for removal.
    int AddDrawer(Hook drawer, int order = 0);
    void RemoveDrawer(int id);
    // Runs at the very start of each logic frame, before input (pollers of I/O).
    int AddFrameStartHook(Hook hook);
    void RemoveFrameStartHook(int id);

    // Focus lost or minimised (true) and regained (false): OnApplicationPause goes to every
    // awake component of an active object. Repeated states are not re-sent.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const;

    void RequestQuit();
    bool QuitRequested() const;
    // True while a logic frame is running (between its first hook and its scene loads).
    bool InFrame() const;

    EngineState& State() { return *state_; }

private:
    Engine();
    std::unique_ptr<EngineState> state_;
};

}  // namespace eng
