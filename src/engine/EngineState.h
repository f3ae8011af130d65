// Internal to the engine library: the state one Engine instance owns. Other libraries use
// the public units (GameObject, Scenes, Input, Time...), never this.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputTape.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/SoftwareKeyboard.h"

namespace eng {

struct RoutineEntry {
    RoutineId id = 0;
    Component* host = nullptr;
    Ref<Component> hostRef;
    Routine routine;
    bool running = false;
    bool stopped = false;
};

struct InputState {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> waiting;  // held back to the next frame, in order
    std::vector<bool> waitingLive;    // each waiting report came from Push, not from a tape
    std::vector<int> liveDown;        // touches pressed through Push (the window), still down
    std::vector<Touch> touches;
    std::vector<Vec2> frameStart;  // position of each touch at the start of the frame
    bool held[3] = {}, down[3] = {}, up[3] = {}, swallowed[3] = {};
    std::shared_ptr<InputTape> tape;
    std::shared_ptr<InputTape> recording;
    int tapeStart = 0;       // the engine frame that delivers the tape's frame 0
    int recordingStart = 0;  // the engine frame recorded as frame 0
    std::shared_ptr<SoftwareKeyboard> keyboard;
    std::string typed;    // text typed this frame that no software keyboard took
    int typedWanted = 0;  // owners asking for the device's text input
    // SDL mouse state
    bool mouseDown = false;
    bool mouseSecondFinger = false;
    std::unordered_map<int64_t, int> sdlFingers;  // SDL finger id -> touch id
};

struct DisplayState {
    Vec2 virtualSize{Display::kDefaultVirtualWidth, Display::kDefaultVirtualHeight};
    Vec2 windowSize{Display::kDefaultVirtualWidth, Display::kDefaultVirtualHeight};
    bool headless = true;
    Display::Mapper mapper;
    Display::ScreenshotHandler screenshot;
    bool fullScreen = false;
    int sleepTimeout = 0;
};

struct PendingLoad {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    SceneDefinition definition;
    LoadSceneMode mode = LoadSceneMode::Single;
    SceneArgs args;
};

struct HookEntry {
    int id = 0;
    int order = 0;
    Engine::Hook hook;
};

struct EngineState {
    // Objects: every live object, owned here, each at its own slot_ (a destroyed one's
    // place taken by the last); hierarchy links are plain pointers. A table of tens of
    // thousands of objects (a long box's cells) grows by copying pointers, never rehashing
    // them all inside one frame.
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, load order
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    int nextSceneHandle = 1;

    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    // Freed once no hook is running (DestroyImmediate from inside a hook).
    std::vector<std::unique_ptr<GameObject>> graveyardObjects;
    std::vector<std::unique_ptr<Component>> graveyardComponents;
    int hookDepth = 0;

    std::vector<PendingLoad> pendingLoads;

    std::vector<std::unique_ptr<RoutineEntry>> routines;
    RoutineId nextRoutineId = 1;
    bool inRoutinePass = false;

    int frame = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1.f;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    int64_t startMonotonicMillis = 0;
    double accumulator = 0;

    InputState input;
    DisplayState display;
    uint64_t rng[2] = {0, 0};
    uint64_t seed = 0;

    std::vector<HookEntry> drawers;
    std::vector<HookEntry> frameStartHooks;
    int nextHookId = 1;
    bool paused = false;
    bool quit = false;
    bool inFrame = false;

    std::vector<Ref<Component>> scratch;  // reused per phase, so a frame allocates nothing new
};

// Helpers shared by the engine's units.
namespace internal {
EngineState& State();
// Logs what escaped a hook, with the component's type.
void LogHookException(Component* component, const char* hookName, const char* what);
// Runs a hook of a component; an exception is caught, logged, and the frame goes on.
template <class F>
void Call(Component* component, const char* hookName, F&& f) {
    EngineState& s = State();
    ++s.hookDepth;
    try {
        f();
    } catch (const std::exception& e) {
        LogHookException(component, hookName, e.what());
    } catch (...) {
        LogHookException(component, hookName, "unknown exception");
    }
    --s.hookDepth;
}
// Depth-first, in hierarchy order: the persistent scene first, then the loaded scenes.
void VisitObjects(const std::function<bool(GameObject*)>& visit, bool includeInactive);
void StopRoutinesOf(Component* component);
void FreeGraveyard();
// Runs the routine up to its next wait; an exception ends it and is logged with the host's
// type. A routine that finished, threw or was stopped from inside is released.
void ResumeRoutine(RoutineEntry& entry);
// The names of a slash path ("Top/MonsterData/StarGrid"); empty names (doubled, leading or
// trailing slashes) are skipped.
std::vector<std::string_view> SplitPath(std::string_view path);

struct Access {
    static void QueueStart(Component* component);
    // Applies activation to the subtree after a change of an active flag.
    static void Activate(GameObject* object);
    static void Deactivate(GameObject* object);
    static void DestroyObjectNow(GameObject* object);
    static void DestroyComponentNow(Component* component);
    static std::vector<std::unique_ptr<Component>>& Components(GameObject& o) {
        return o.components_;
    }
    static std::vector<GameObject*>& Children(GameObject& o) { return o.children_; }
    static std::vector<GameObject*>& Roots(Scene& s) { return s.roots_; }
    static void SetScene(GameObject& o, Scene* s) { o.scene_ = s; }
    static void SetParentRaw(GameObject& o, GameObject* p) { o.parent_ = p; }
    static void SetActiveRaw(GameObject& o, bool active) { o.activeSelf_ = active; }
    static void MarkDead(Object& o) { o.MarkDead(); }
    static bool Started(const Component& c) { return c.started_; }
    static bool Awoken(const Component& c) { return c.awoken_; }
    static bool DestroyQueued(const Component& c) { return c.destroyQueued_; }
    static void SetDestroyQueued(Component& c) { c.destroyQueued_ = true; }
    static void SetDestroyQueued(GameObject& o) { o.destroyQueued_ = true; }
    static void SetOwner(Component& c, GameObject* o) { c.owner_ = o; }
    static std::unique_ptr<Scene> NewScene(std::string name, bool persistent);
    static void SetDefinition(Scene& s, SceneDefinition d) { s.definition_ = std::move(d); }
    static void SetArgs(Scene& s, SceneArgs a) { s.args_ = std::move(a); }
    static void SetSceneRoot(Scene& s, GameObject* o, std::string type) {
        s.rootObject_ = o;
        s.rootType_ = std::move(type);
    }
};
inline void QueueStart(Component* c) {
    Access::QueueStart(c);
}
inline void Activate(GameObject* o) {
    Access::Activate(o);
}
inline void Deactivate(GameObject* o) {
    Access::Deactivate(o);
}
inline void DestroyObjectNow(GameObject* o) {
    Access::DestroyObjectNow(o);
}
inline void DestroyComponentNow(Component* c) {
    Access::DestroyComponentNow(c);
}
void BeginInputFrame(int frame);
// A touch pressed through Push (the window, not a tape) is down or waits to be delivered.
bool LiveTouchDownOrComing();
void ResetInput();
void SeedRandom(EngineState& state, uint64_t seed);
Scene* EnsureActiveScene();
void ApplyPendingLoads();
}  // namespace internal

}  // namespace eng
